/*
 * Refits the label's font after each change of text, base font or size, asking PoliceAjustee for a
 * font derived from m_base that fits the inner width.
 */
#include "EtiquetteAjustee.h"
#include "PoliceAjustee.h"

#include <QFontMetrics>
#include <algorithm>

EtiquetteAjustee::EtiquetteAjustee(QWidget* parent)
    : QLabel(parent)
    , m_base(font())
{
    setTextFormat(Qt::PlainText);
}

void EtiquetteAjustee::setTexte(const QString& texte)
{
    setText(texte);
    ajuster();
}

void EtiquetteAjustee::setPoliceDeBase(const QFont& police)
{
    m_base = police;
    ajuster();
}

void EtiquetteAjustee::resizeEvent(QResizeEvent* evenement)
{
    QLabel::resizeEvent(evenement);
    ajuster();
}

void EtiquetteAjustee::ajuster()
{
    // The room inside the frame, less the label's indent beside a frame.
    const int largeur = contentsRect().width() - 2 * margin() - QFontMetrics(m_base).horizontalAdvance(u'x');
    // std::max keeps the width at least 1 when the frame leaves no room.
    setFont(PoliceAjustee::pour(m_base, text(), std::max(1, largeur)));
}
