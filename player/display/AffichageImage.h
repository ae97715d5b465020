#pragma once
#include <QString>

class MonLatte;

// The display of the two picture kinds of entry: a view, stretched over the
// view area on a white screen, and a photo (first letter "P"), shown in its
// own proportions at the screen's height less 1000 twips, centred on a
// black screen. It halts a film still playing, finds the picture in the
// views folder (else, with the web option on, on the course web site, which
// the Iweb mark then tells), sets the page label, the colours and the
// focus, refreshes the timing indicator and sends the view to the trainee
// screens. A picture that cannot be found or read leaves the view empty;
// the rest is done all the same.
//
// The picture comes from the player's view decoder, which has usually
// decoded it ahead of time; it is never decoded on the window's thread.
// While the view is fetched from the web site or decoded, and at the one
// yield of the display, keys and moves are served: a later display then
// takes the screen, and this one stops where it is, leaving no picture of
// its own.
namespace AffichageImage {
void afficher(MonLatte& m, const QString& entree);
// The page label of an entry: the entry without a three-letter extension
// and its dot.
QString etiquettePage(const QString& entree);
}
