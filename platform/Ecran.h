#pragma once
#include <QRect>
#include <QSize>

class QScreen;

// The screen the programs lay themselves out on: the projector's monitor
// (EcranProjection: the primary one unless a setting names another),
// unless a size was fixed (tests, where the offscreen screen is 800 x 800).
namespace Ecran {
QSize taillePixels();
double dpi();
// Twips across and down, as Screen.Width and Screen.Height gave them.
QSize tailleTwips();
// What a window on `ecran` may cover: the monitor's free area when it has
// the size above, else that size from the desktop's corner.
QRect zoneDeTravail(const QScreen* ecran);
void fixer(const QSize& pixels, double dpi = 96.0);
void liberer();
}
