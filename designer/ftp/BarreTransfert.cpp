/*
 * Paints a transfer bar from two values that afficher takes from ProgressionTransfert, the part
 * done and its percentage text; the text colour is chosen from the part. The setters only store
 * and call update, so all drawing happens in paintEvent.
 */
#include "BarreTransfert.h"
#include "CouleurBGR.h"
#include "ProgressionTransfert.h"
#include "Twips.h"

#include <QPainter>

BarreTransfert::BarreTransfert(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent fills the whole rectangle itself.
    setAutoFillBackground(false);
}

void BarreTransfert::effacer()
{
    m_part = 0;
    m_texte.clear();
    update();
}

void BarreTransfert::afficher(double fait, int total)
{
    m_part = ProgressionTransfert::part(fait, total);
    m_texte = ProgressionTransfert::pourcentage(fait, total);
    update();
}

QColor BarreTransfert::couleurTexte() const
{
    return ProgressionTransfert::couleurTexte(m_part);
}

void BarreTransfert::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), CouleurBGR::versQColor(0xE0E0E0));
    // The fill is proportional: a 300-pixel bar at part 0.25 fills 75 pixels.
    if (m_part > 0)
        p.fillRect(QRect(0, 0, qRound(width() * m_part), height()), CouleurBGR::versQColor(0x800000));
    if (m_texte.isEmpty())
        return;
    p.setPen(couleurTexte());
    // The text starts 200 twips left of the middle and is clipped to the right part.
    const int x = width() / 2 - Twips::versPixels(200);
    p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignTop, m_texte);
}
