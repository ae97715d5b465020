/*
 * Converts the 1000 by 1000 page scale into the painter's coordinates, bounds the decoding size of
 * pictures and draws the placeholder frame. An instance keeps only the printable area, so it is
 * built anew for each area.
 */
#include "PageImprimee.h"

#include <QFont>
#include <QPainter>
#include <QPen>

PageImprimee::PageImprimee(const QRectF& zone)
    : m_zone(zone)
{
}

QPointF PageImprimee::point(double x, double y) const
{
    // Each unit is a thousandth of the area's side: on a zone 4800 dots wide starting at left 0, x
    // = 500 gives 2400.
    return QPointF(m_zone.left() + x * m_zone.width() / 1000.0, m_zone.top() + y * m_zone.height() / 1000.0);
}

QRectF PageImprimee::rect(double x, double y, double largeur, double hauteur) const
{
    return QRectF(point(x, y), QSizeF(largeur * m_zone.width() / 1000.0, hauteur * m_zone.height() / 1000.0));
}

double PageImprimee::largeur(double unites) const
{
    return unites * m_zone.width() / 1000.0;
}

QSize PageImprimee::taille(const QSize& naturelle)
{
    if (naturelle.width() <= CotePixelsMax && naturelle.height() <= CotePixelsMax)
        return naturelle;
    // A 4800 by 3000 picture gives 2400 by 1500; a side that the scaling could bring to 0, as in a
    // 20000 by 5 picture, stays at 1.
    return naturelle.scaled(QSize(CotePixelsMax, CotePixelsMax), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void PageImprimee::substitut(QPainter& peintre, const QRectF& place, const QString& texte)
{
    peintre.save();
    QPen trait(QColor(160, 160, 160));
    // The pen grows with the frame at one three-hundredth of its width, and is never thinner than
    // 1.
    trait.setWidthF(std::max(1.0, place.width() / 300.0));
    peintre.setPen(trait);
    peintre.setBrush(QColor(240, 240, 240));
    peintre.drawRect(place);
    peintre.drawLine(place.topLeft(), place.bottomRight());
    peintre.drawLine(place.topRight(), place.bottomLeft());
    if (!texte.isEmpty()) {
        // The sentence on an opaque band, so the crossing lines never cross it.
        QFont police = peintre.font();
        police.setBold(false);
        police.setPointSizeF(12);
        peintre.setFont(police);
        const QRectF bande = peintre.boundingRect(place.adjusted(place.width() / 20, 0, -place.width() / 20, 0),
                                                  Qt::AlignCenter | Qt::TextWordWrap, texte);
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(QColor(240, 240, 240));
        peintre.drawRect(bande);
        peintre.setPen(Qt::black);
        peintre.drawText(bande, Qt::AlignCenter | Qt::TextWordWrap, texte);
    }
    peintre.restore();
}
