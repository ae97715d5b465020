/*
 * Sizes a push button from a fixed reference caption and draws its real caption cut to the room it
 * gets.
 */
#include "BoutonElide.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BoutonElide::BoutonElide(const QString& legendeReference, QWidget* parent)
    : QPushButton(parent)
    , m_reference(legendeReference)
{
}

QSize BoutonElide::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = m_reference;
    // TextShowMnemonic leaves the '&' out of the width. An icon adds its own width plus 4 pixels,
    // and the style adds the button's frame and padding.
    QSize taille = fontMetrics().size(Qt::TextShowMnemonic, m_reference);
    if (!icon().isNull())
        taille.rwidth() += option.iconSize.width() + 4;
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, taille, this);
}

QString BoutonElide::texteAffiche() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The room left for text is the style's contents rect, less the icon and a 4 pixel margin, and
    // never below zero.
    int largeur = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    if (!icon().isNull())
        largeur -= option.iconSize.width() + 4;
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, largeur - 4), Qt::TextShowMnemonic);
}

void BoutonElide::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the drawing uses the cut caption; text() is not changed.
    option.text = texteAffiche();
    peintre.drawControl(QStyle::CE_PushButton, option);
}
