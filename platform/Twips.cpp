/*
 * Converts between twips and pixels by rounding to the nearest whole unit; the forms without a
 * resolution, and the rectangle, size and point forms, read the screen's from Ecran::dpi().
 */
#include "Twips.h"
#include "Ecran.h"

#include <cmath>

namespace Twips {

int versPixels(int twips, double dpi)
{
    // Halves round away from zero: at 96 dpi, 22 twips give 1.47 and so 1 pixel, while 23 twips
    // give 1.53 and so 2.
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

int depuisPixels(int pixels, double dpi)
{
    return static_cast<int>(std::lround(pixels * 1440.0 / dpi));
}

int versPixels(int twips)
{
    return versPixels(twips, Ecran::dpi());
}

int depuisPixels(int pixels)
{
    return depuisPixels(pixels, Ecran::dpi());
}

QRect versPixels(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(versPixels(gauche), versPixels(haut), versPixels(largeur), versPixels(hauteur));
}

QRect versPixels(const QRect& twips)
{
    return versPixels(twips.x(), twips.y(), twips.width(), twips.height());
}

QSize versPixels(const QSize& twips)
{
    return QSize(versPixels(twips.width()), versPixels(twips.height()));
}

QPoint versPixels(const QPoint& twips)
{
    return QPoint(versPixels(twips.x()), versPixels(twips.y()));
}

}
