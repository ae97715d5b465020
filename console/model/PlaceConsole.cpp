/*
 * Computes the window's placement from monitor rectangles: choisir() picks the opening place,
 * apresRetrait() reuses it after a monitor is removed, and entier() clamps a frame into a free
 * area one axis at a time.
 */
#include "PlaceConsole.h"

#include <algorithm>

PlaceConsole PlaceConsole::choisir(std::optional<QPoint> stockee, const QList<QRect>& ecrans, int projection)
{
    PlaceConsole p;
    if (stockee) {
        for (int i = 0; i < ecrans.size(); ++i)
            if (ecrans.at(i).contains(*stockee)) {
                p.genre = Genre::Stockee;
                p.place = *stockee;
                p.ecran = i;
                return p;
            }
    }
    for (int i = 0; i < ecrans.size(); ++i)
        if (i != projection) {
            p.genre = Genre::Agrandie;
            p.ecran = i;
            return p;
        }
    // With no stored place on a monitor and no monitor other than the player's, the result is
    // Origine with ecran -1.
    return p;
}

std::optional<int> PlaceConsole::apresRetrait(const QRect& cadre, const QList<QRect>& ecrans, int projection)
{
    if (ecrans.isEmpty())
        return std::nullopt;
    for (const QRect& e : ecrans)
        if (e.contains(cadre))
            return std::nullopt;
    const PlaceConsole ailleurs = choisir(std::nullopt, ecrans, projection);
    // When only the player's monitor is left, choisir gives -1, which is taken here as monitor 0.
    return std::max(0, ailleurs.ecran);
}

QRect PlaceConsole::entier(const QRect& cadre, const QRect& zone, QSize minimum)
{
    const QSize plancher = minimum.boundedTo(zone.size());
    const QSize taille = cadre.size().boundedTo(zone.size());
    // One axis: the corner kept while the least size fits from it, the
    // size cut at the zone's far edge.
    const auto axe = [](int debut, int longueur, int zoneDebut, int zoneFin, int moins) {
        // Example: zone 0 to 1000, a frame at 900 that is 500 wide, least size 300: the corner
        // moves to 700 and the width shrinks to 300.
        const int d = std::clamp(debut, zoneDebut, std::max(zoneDebut, zoneFin - std::min(moins, longueur)));
        return std::pair{d, std::min(longueur, zoneFin - d)};
    };
    const auto [x, largeur] = axe(cadre.left(), taille.width(), zone.left(), zone.left() + zone.width(),
                                  plancher.width());
    const auto [y, hauteur] = axe(cadre.top(), taille.height(), zone.top(), zone.top() + zone.height(),
                                  plancher.height());
    return QRect(x, y, largeur, hauteur);
}
