/*
 * Computes the window's places from the screen size alone; each rectangle is tied to an edge or to
 * the centre, so any screen size works.
 */
#include "DispositionLecteur.h"
#include "IndicateurTiming.h"

namespace {
constexpr int HauteurSENSE = 855;
// The view stops above the bottom band.
constexpr int BasVue = 885;
constexpr int LargeurLdeplace = 5415, HauteurLdeplace = 915;
constexpr int LargeurFrame2 = 4950, HauteurFrame2 = 2055;
}

namespace DispositionLecteur {

Places places(const QSize& ecran)
{
    const int W = ecran.width(), H = ecran.height();
    constexpr int cote = IndicateurTiming::cote;
    Places p;
    p.Vue = QRect(0, 0, W, H - BasVue);
    p.SENSE = QRect(0, H - HauteurSENSE, W, HauteurSENSE);
    p.PTiming = QRect(10, H - (cote + 10), cote, cote);
    p.Iweb = QRect(W - TailleIweb - 30, 30, TailleIweb, TailleIweb);
    // On a 19200×10800 screen the caption starts at (9600 − 2707, 5400 − 457) = (6893, 4943); the
    // halves are rounded down.
    p.Ldeplace = QRect(W / 2 - LargeurLdeplace / 2, H / 2 - HauteurLdeplace / 2, LargeurLdeplace, HauteurLdeplace);
    // Leaves 200 twips between the film options and the bottom edge.
    p.Frame2 = QRect(0, H - HauteurFrame2 - 200, LargeurFrame2, HauteurFrame2);
    return p;
}

}
