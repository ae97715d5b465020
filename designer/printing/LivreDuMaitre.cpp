#include "LivreDuMaitre.h"
#include "PageImprimee.h"
#include "PoliceAjustee.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace {
// The lines of `texte` (its own lines, CR LF or LF, each wrapped at
// `largeur` in `police` on `appareil`, words whole, a word longer than the
// width broken), the blank lines at its end left out.
QStringList lignes(const QString& texte, const QFont& police, const QPaintDevice* appareil, qreal largeur)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList resultat;
    const QStringList paragraphes = QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (const QString& paragraphe : paragraphes) {
        if (paragraphe.trimmed().isEmpty()) {
            resultat.append(QString());
            continue;
        }
        QTextLayout disposition(paragraphe, police, appareil);
        disposition.setTextOption(option);
        disposition.beginLayout();
        for (QTextLine ligne = disposition.createLine(); ligne.isValid(); ligne = disposition.createLine()) {
            ligne.setLineWidth(std::max<qreal>(1, largeur));
            // The blanks where the line was broken stay behind.
            QString morceau = paragraphe.mid(ligne.textStart(), ligne.textLength());
            while (!morceau.isEmpty() && morceau.back().isSpace())
                morceau.chop(1);
            resultat.append(morceau);
        }
        disposition.endLayout();
    }
    while (!resultat.isEmpty() && resultat.last().isEmpty())
        resultat.removeLast();
    return resultat;
}
}

namespace LivreDuMaitre {

void dessinerPages(QPainter& peintre, const QRectF& zone, const QImage& image, const QString& texte, const QString& nom,
                   const QString& refus, const PageSuivante& pageSuivante)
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
    const QFont policeTexte = police;

    // The name whole: in smaller type when it is wider than the room left
    // to the page's edge, and moved back from the edge when even that is
    // too wide.
    police.setBold(true);
    police.setPointSizeF(18);
    const QString nomMajuscules = nom.toUpper();
    QPointF coin = page.point(840, 950);
    const QFont policeNom = PoliceAjustee::pour(police, nomMajuscules, int(zone.right() - coin.x()), peintre.device());
    const QFontMetricsF mesureNom(policeNom, peintre.device());
    coin.setX(std::max(zone.left(), std::min(coin.x(), zone.right() - mesureNom.horizontalAdvance(nomMajuscules))));
    const auto dessinerNom = [&] {
        peintre.setFont(policeNom);
        peintre.drawText(coin + QPointF(0, mesureNom.ascent()), nomMajuscules);
    };

    // The text above the name, page after page.
    const QFontMetricsF mesure(policeTexte, peintre.device());
    const QStringList texteReplie = lignes(texte, policeTexte, peintre.device(), zone.width());
    qreal haut = page.point(0, 600).y();
    qreal y = haut;
    peintre.setFont(policeTexte);
    for (const QString& ligne : texteReplie) {
        // A page holds at least one line, however little room it has.
        if (y > haut && y + mesure.height() > coin.y()) {
            dessinerNom();
            if (!pageSuivante || !pageSuivante()) {
                peintre.restore();
                return;
            }
            peintre.setClipRect(zone);
            peintre.setFont(policeTexte);
            haut = zone.top();
            y = haut;
        }
        peintre.drawText(QPointF(zone.left(), y + mesure.ascent()), ligne);
        y += mesure.height();
    }
    dessinerNom();
    peintre.restore();
}

}
