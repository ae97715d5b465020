#include "BarreEtapes.h"

#include <QPainter>

BarreEtapes::BarreEtapes(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void BarreEtapes::dessiner(int etape, int max, const QColor& couleur)
{
    effacer();
    if (max <= 0)
        return;
    m_max = max;
    m_rempli = std::clamp(double(etape) + 1.0, 0.0, double(max));
    m_couleur = couleur;
    update();
}

void BarreEtapes::effacer()
{
    m_rempli = 0;
    m_max = 0;
    update();
}

void BarreEtapes::paintEvent(QPaintEvent*)
{
    if (m_max <= 0 || m_rempli <= 0)
        return;
    QPainter p(this);
    p.fillRect(QRectF(0, 0, width() * m_rempli / m_max, height()), m_couleur);
}

void BarreEtapes::mouseDoubleClickEvent(QMouseEvent*)
{
    Q_EMIT doubleClic();
}
