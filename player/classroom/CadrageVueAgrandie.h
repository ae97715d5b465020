#pragma once
#include <QRectF>
#include <QSizeF>

// Where the preview's enlarged picture stands, in twips, on a screen of a
// given size: fitted at first (never enlarged), then zoomed by a tenth and
// moved by 1000 twips at a time, with no bound. Sizes stay fractional; the
// window rounds them to pixels only when it shows them.
class CadrageVueAgrandie {
public:
    CadrageVueAgrandie() = default;
    explicit CadrageVueAgrandie(const QSizeF& ecran)
        : m_ecran(ecran)
    {
    }

    // The picture of natural size `naturelle` fitted and centred: by its
    // width-to-height ratio when it is taller than wide, by the screen's
    // width over its width when wider than the screen, by the screen's
    // height over its height when higher; then cut to the screen, centred.
    // An empty size gives an empty frame at the top left.
    void ajuster(const QSizeF& naturelle);
    // A tenth larger or smaller, centred again (a move is lost).
    void agrandir();
    void reduire();
    // Moved by so many twips across and down (the panel's buttons move by 1000).
    void deplacer(double dx, double dy);

    static double facteur(const QSizeF& naturelle, const QSizeF& ecran);
    QRectF cadre() const { return m_cadre; }
    QSizeF ecran() const { return m_ecran; }

private:
    void centrer();

    QSizeF m_ecran;
    QRectF m_cadre;
};
