#include "PageImprimee.h"
#include "ChargeurImage.h"

#include <QPainter>
#include <QPen>

PageImprimee::PageImprimee(const QRectF& zone)
    : m_zone(zone)
{
}

QPointF PageImprimee::point(double x, double y) const
{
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

QImage PageImprimee::image(const QString& chemin, QSize* naturelle)
{
    const auto taille = [](const QSize& propre) {
        if (propre.width() <= CotePixelsMax && propre.height() <= CotePixelsMax)
            return propre;
        return propre.scaled(QSize(CotePixelsMax, CotePixelsMax), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    };
    ChargeurImage::Chargement c = ChargeurImage::chargerALaTaille(chemin, taille);
    if (naturelle)
        *naturelle = c.image.isNull() ? QSize() : c.naturelle;
    return c.image;
}

void PageImprimee::substitut(QPainter& peintre, const QRectF& place)
{
    peintre.save();
    QPen trait(QColor(160, 160, 160));
    trait.setWidthF(std::max(1.0, place.width() / 300.0));
    peintre.setPen(trait);
    peintre.setBrush(QColor(240, 240, 240));
    peintre.drawRect(place);
    peintre.drawLine(place.topLeft(), place.bottomRight());
    peintre.drawLine(place.topRight(), place.bottomLeft());
    peintre.restore();
}
