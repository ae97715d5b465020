#pragma once
#include <QString>

class AttenteImage;
class HoteImage;

// The display of the two picture kinds (through its host, see HoteImage) of entry: a view, stretched over the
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
// When it is ready, afficher() shows it before returning; else afficher()
// returns at once with the busy pointer on and the view empty, and the
// display goes on from step 4 when the picture is decoded (see
// AttenteImage), the window serving keys and timers meanwhile. A view
// fetched from the web site comes first on a worker thread
// (TelechargementFond, one per window), then is decoded the same way. A
// later display, or the end of the player, drops the fetch (no file is
// left) and the picture waited for: nothing of it is shown. Each display
// that goes to its end tells its host (imageAffichee), with a picture or
// without (photos off, a missing view).
namespace AffichageImage {
void afficher(HoteImage& hote, const QString& entree);
// True while the view on show is being fetched from the web site or
// decoded.
bool enAttente(HoteImage& hote);
// Drops the fetch and the decoding of the view, if under way; its display
// never goes on.
void abandonner(HoteImage& hote);
// The wait for the picture of the view label, made on the host's window
// at its first use; the page search puts its pictures there too.
AttenteImage& attenteVue(HoteImage& hote);
// The page label of an entry: the entry without a three-letter extension
// and its dot.
QString etiquettePage(const QString& entree);
}
