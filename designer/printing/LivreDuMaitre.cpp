#include "LivreDuMaitre.h"
#include "PageImprimee.h"
#include "PoliceAjustee.h"

#include <QPainter>
#include <algorithm>

namespace LivreDuMaitre {

void dessinerPage(QPainter& peintre, const QRectF& zone, const QImage& image, const QString& texte, const QString& nom,
                  const QString& refus)
{
    const PageImprimee page(zone);
    peintre.save();
    peintre.setClipRect(zone);
    // The picture's 900 units across stand over the rule's, centred on the
    // page (not from unit 100, which ran it to the page's right edge).
    const QRectF place = page.rect(50, 0, 900, 400);
    if (image.isNull())
        PageImprimee::substitut(peintre, place, refus);
    else
        peintre.drawImage(place, image);
    peintre.setPen(Qt::black);
    peintre.drawLine(page.point(50, 450), page.point(950, 450));

    peintre.setBackgroundMode(Qt::OpaqueMode);
    peintre.setBackground(Qt::white);
    QFont police = peintre.font();
    police.setBold(false);
    police.setPointSizeF(8);
    peintre.setFont(police);
    QPointF ligne = page.point(0, 600);
    const QStringList lignes = QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (const QString& l : lignes) {
        peintre.drawText(ligne + QPointF(0, peintre.fontMetrics().ascent()), l);
        ligne.ry() += peintre.fontMetrics().height();
    }
    // The name whole: in smaller type when it is wider than the room left
    // to the page's edge, and moved back from the edge when even that is
    // too wide.
    police.setBold(true);
    police.setPointSizeF(18);
    const QString nomMajuscules = nom.toUpper();
    QPointF coin = page.point(840, 950);
    police = PoliceAjustee::pour(police, nomMajuscules, int(zone.right() - coin.x()), peintre.device());
    peintre.setFont(police);
    const qreal largeur = peintre.fontMetrics().horizontalAdvance(nomMajuscules);
    coin.setX(std::max(zone.left(), std::min(coin.x(), zone.right() - largeur)));
    peintre.drawText(coin + QPointF(0, peintre.fontMetrics().ascent()), nomMajuscules);
    peintre.restore();
}

}
