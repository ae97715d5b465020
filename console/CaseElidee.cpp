/*
 * Draws a label's text elided to its width, the tooltip holding the whole text only while it is
 * cut.
 */
#include "CaseElidee.h"

#include <QPainter>
#include <QStyle>

QString CaseElidee::texteAffiche() const
{
    // The same inset as the drawing zone in paintEvent, a margin plus one pixel each side.
    const int largeur = contentsRect().width() - 2 * margin() - 2;
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, largeur));
}

void CaseElidee::paintEvent(QPaintEvent*)
{
    const QString affiche = texteAffiche();
    const QString bulle = affiche == text() ? QString() : text();
    if (toolTip() != bulle)
        setToolTip(bulle);
    QPainter p(this);
    drawFrame(&p);
    const QRect zone = contentsRect().adjusted(margin() + 1, margin(), -margin() - 1, -margin());
    style()->drawItemText(&p, zone, int(alignment()), palette(), isEnabled(), affiche, foregroundRole());
}
