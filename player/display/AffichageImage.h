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
// A view fetched from the web site comes on a
// worker thread (TelechargementFond, one per window): afficher() returns at
// once with the busy pointer on, and the display goes on from step 4 when
// the view came or failed; keys and timers are served meanwhile. A later
// display, or the end of the player, drops the fetch (no file is left), and
// at the one yield of the display a later display may start: it then takes
// the screen, and this one stops where it is.
namespace AffichageImage {
void afficher(MonLatte& m, const QString& entree);
// True while the view on show is being fetched from the web site.
bool enAttente(const MonLatte& m);
// Drops the fetch of the view, if one runs; its display never goes on.
void abandonner(MonLatte& m);
// The page label of an entry: the entry without a three-letter extension
// and its dot.
QString etiquettePage(const QString& entree);
}
