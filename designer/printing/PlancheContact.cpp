/*
 * Splits a course's entries into sheets of six and draws one sheet. entreesDePage, legende, pied
 * and nomPage give the text that dessiner prints over the six places of a page.
 */
#include "PlancheContact.h"
#include "PageImprimee.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace PlancheContact {

int nombrePages(int entrees)
{
    // 7 entries give 7 / 6 + 1 = 2 sheets; a negative count is taken as 0, which gives 1.
    return std::max(0, entrees) / VuesParPage + 1;
}

QStringList entreesDePage(const QStringList& entrees, int page)
{
    QStringList liste;
    for (int k = 0; k < VuesParPage; ++k)
        liste.append(entrees.value(page * VuesParPage + k));
    return liste;
}

QString legende(const QString& entree)
{
    return entree.size() > 30 ? entree.right(30) : entree;
}

QString pied(const QString& nomFichier, int page)
{
    // "cours.sqd" on page 1 gives "cours  : Page 2"; a name of 4 characters or fewer leaves only
    // the separator and the page.
    return nomFichier.chopped(std::min<qsizetype>(4, nomFichier.size())) + QStringLiteral("  : ") + nomPage(page);
}

QString nomPage(int page)
{
    return QStringLiteral("Page ") + QString::number(page + 1);
}

void dessiner(QPainter& peintre, const QRectF& zone, const QList<QImage>& images, const QStringList& legendes,
              const QString& pied)
{
    const PageImprimee page(zone);
    peintre.setBackgroundMode(Qt::OpaqueMode);
    peintre.setBackground(Qt::white);
    peintre.setPen(Qt::black);
    QFont police = peintre.font();
    police.setBold(false);
    police.setPointSizeF(10);
    peintre.setFont(police);
    // Place k sits in column k % 2 (x 0 or 505, 495 wide) and row k / 2 (y 0, 350 or 700, 250
    // high). Its caption starts just under the picture, at y 250, 600 or 950.
    static const double legendeX[VuesParPage] = {10, 550, 10, 550, 10, 550};
    static const double legendeY[VuesParPage] = {250, 250, 600, 600, 950, 950};
    static const double placeX[VuesParPage] = {0, 505, 0, 505, 0, 505};
    static const double placeY[VuesParPage] = {0, 0, 350, 350, 700, 700};
    for (int k = 0; k < VuesParPage; ++k) {
        const QString texte = legendes.value(k);
        if (!texte.isEmpty())
            peintre.drawText(page.point(legendeX[k], legendeY[k]) + QPointF(0, peintre.fontMetrics().ascent()), texte);
    }
    police.setPointSizeF(12);
    peintre.setFont(police);
    peintre.drawText(page.point(300, 980) + QPointF(0, peintre.fontMetrics().ascent()), pied);
    for (int k = 0; k < VuesParPage; ++k) {
        const QImage image = images.value(k);
        const QRectF place = page.rect(placeX[k], placeY[k], 495, 250);
        if (!image.isNull())
            peintre.drawImage(place, image);
        else if (!legendes.value(k).isEmpty())
            PageImprimee::substitut(peintre, place);
    }
    QPen regle(Qt::black);
    regle.setWidthF(8.0);
    peintre.setPen(regle);
    peintre.drawLine(page.point(500, 0), page.point(500, 970));
    for (double y : {300.0, 650.0, 970.0})
        peintre.drawLine(page.point(0, y), page.point(1000, y));
}
}
