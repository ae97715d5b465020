#pragma once
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// What the designer's printed pages share: the user scale of 1000 units
// across the printable width and 1000 down its height (origin at its top
// left corner), the pictures loaded for a page at a bounded size, and the
// placeholder drawn where a picture is missing or is no picture.
class PageImprimee {
public:
    // `zone`: the printable area in the painter's coordinates.
    explicit PageImprimee(const QRectF& zone);
    QPointF point(double x, double y) const;
    QRectF rect(double x, double y, double largeur, double hauteur) const;
    // The length of `unites` units across, in the painter's coordinates.
    double largeur(double unites) const;

    // The picture of a file for a page: decoded at no more than
    // CotePixelsMax on its longer side (a 20000 by 20000 picture never takes
    // its own size in memory); null when the file is missing, no picture or
    // refused. `naturelle` gets the picture's own size.
    static QImage image(const QString& chemin, QSize* naturelle = nullptr);
    static constexpr int CotePixelsMax = 2400;
    // A light frame crossed from corner to corner.
    static void substitut(QPainter& peintre, const QRectF& place);

private:
    QRectF m_zone;
};
