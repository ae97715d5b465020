/*
 * Draws the check box as the style's indicator at the top left and the caption wrapped in the rest
 * of the width, and makes the whole widget answer clicks.
 */
#include "CaseMultiligne.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

CaseMultiligne::CaseMultiligne(const QString& texte, QWidget* parent)
    : QCheckBox(texte, parent)
{
}

void CaseMultiligne::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicateur = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    option.rect = QRect(QPoint(0, 0), indicateur.size());
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p, this);
    const QRect zone = rect().adjusted(indicateur.width() + 4, 0, 0, 0);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(zone, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
}

void CaseMultiligne::mouseReleaseEvent(QMouseEvent* evenement)
{
    QCheckBox::mouseReleaseEvent(evenement);
    // Sent after the base class has handled the release, so the state has already changed, and
    // only when the release is inside the widget.
    if (rect().contains(evenement->position().toPoint()))
        Q_EMIT relache();
}

bool CaseMultiligne::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}
