/*
 * Paints the button itself: the style draws only the bevel, with caption and icon cleared, and the
 * icon is then drawn centred at the top with the caption wrapped and centred below it.
 */
#include "BoutonMultiligne.h"

#include <QPainter>
#include <QStyleOptionButton>

BoutonMultiligne::BoutonMultiligne(const QString& texte, QWidget* parent)
    : QPushButton(texte, parent)
{
}

void BoutonMultiligne::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so that the bevel carries no one-line caption or icon under the wrapped ones drawn
    // next.
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    QRect zone = rect().adjusted(4, 2, -4, -2);
    if (!icon().isNull()) {
        const QSize taille = iconSize();
        const QPixmap image = icon().pixmap(taille, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(zone.left() + (zone.width() - taille.width()) / 2, zone.top(), image);
        zone.setTop(zone.top() + taille.height() + 2);
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(zone, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}
