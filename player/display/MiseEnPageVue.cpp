/*
 * Pure twip arithmetic for placing a view or a photo on the screen; no widget is touched.
 */
#include "MiseEnPageVue.h"

#include <cmath>

namespace MiseEnPageVue {

QRect zoneVue(const QSize& ecranTwips)
{
    return QRect(0, 0, ecranTwips.width(), ecranTwips.height() - 885);
}

std::optional<QRect> photo(const QSize& naturelleTwips, const QSize& ecranTwips)
{
    const float hauteurEcran = float(ecranTwips.height() - 1000);
    if (naturelleTwips.height() <= 0 || naturelleTwips.width() <= 0 || hauteurEcran <= 0)
        return std::nullopt;
    // The scale r maps the photo's height onto the target height, and both sides are divided by
    // it. For example, a 4000x3000 photo on a 15360x11520 screen gives a target height of 10520
    // and r ≈ 0.2852, so the photo becomes 14027 wide and 10520 high, with left = 667.
    const float r = float(naturelleTwips.height()) / hauteurEcran;
    const float hauteur = float(naturelleTwips.height()) / r;
    const float largeur = float(naturelleTwips.width()) / r;
    const float gauche = (float(ecranTwips.width()) - largeur) / 2;
    return QRect(int(std::lround(gauche)), 0, int(std::lround(largeur)), int(std::lround(hauteur)));
}

}
