#pragma once
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// What the designer's printed pages share: the user scale of 1000 units
// across the printable width and 1000 down its height (origin at its top
// left corner), the bounded size a page's picture is decoded at, and the
// placeholder drawn where a picture is missing, no picture or refused.
class PageImprimee {
public:
    // `zone`: the printable area in the painter's coordinates.
    explicit PageImprimee(const QRectF& zone);
    QPointF point(double x, double y) const;
    QRectF rect(double x, double y, double largeur, double hauteur) const;
    // The length of `unites` units across, in the painter's coordinates.
    double largeur(double unites) const;

    // The size a page's picture is decoded at from its own size: no more
    // than CotePixelsMax on its longer side (a 20000 by 20000 picture never
    // takes its own size in memory), its proportions kept.
    static QSize taille(const QSize& naturelle);
    static constexpr int CotePixelsMax = 2400;
    // A light frame crossed from corner to corner, with `texte` (when there
    // is one) written across its middle.
    static void substitut(QPainter& peintre, const QRectF& place, const QString& texte = QString());

private:
    QRectF m_zone;
};
