#pragma once
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <algorithm>

// What a list shows cut, as its reader sees it: a horizontal scroll bar (a
// line that runs past the list's edge), and each line whose text, at the
// list's type and wrapped at the room its row leaves inside the list's
// visible width, does not lie whole in its row. Empty when every line is
// read whole.
inline QString lignesCoupees(const QListWidget* liste)
{
    QStringList coupees;
    const QScrollBar* barre = liste->horizontalScrollBar();
    if (barre->maximum() > 0 || barre->isVisible())
        coupees << QStringLiteral("barre de défilement horizontale (%1 px de trop)").arg(barre->maximum());
    const int marge = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
    const int visible = liste->viewport()->width();
    const QFontMetrics mesure(liste->font());
    for (int i = 0; i < liste->count(); ++i) {
        const QString texte = liste->item(i)->text();
        const QRect rangee = liste->visualItemRect(liste->item(i));
        const int largeur = std::min(rangee.right() + 1, visible) - marge - (rangee.left() + marge);
        const QRect lignes = mesure.boundingRect(QRect(0, 0, std::max(1, largeur), 1 << 20),
                                                 Qt::TextWordWrap | Qt::TextWrapAnywhere, texte);
        if (rangee.right() + 1 > visible || lignes.width() > largeur || lignes.height() > rangee.height())
            coupees << QStringLiteral("« %1 » (%2 × %3 px dans %4 × %5 px)")
                           .arg(texte)
                           .arg(lignes.width())
                           .arg(lignes.height())
                           .arg(largeur)
                           .arg(rangee.height());
    }
    return coupees.join(QStringLiteral(", "));
}
