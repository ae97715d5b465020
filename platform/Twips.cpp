#include "Twips.h"
#include "Ecran.h"

#include <cmath>

namespace Twips {

int versPixels(int twips)
{
    return static_cast<int>(std::lround(twips * Ecran::dpi() / 1440.0));
}

int depuisPixels(int pixels)
{
    return static_cast<int>(std::lround(pixels * 1440.0 / Ecran::dpi()));
}

QRect versPixels(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(versPixels(gauche), versPixels(haut), versPixels(largeur), versPixels(hauteur));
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
