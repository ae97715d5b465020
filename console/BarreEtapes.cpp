/*
 * A widget that paints a filled bar and an optional mark from stored values: dessiner, effacer and
 * marquer store the scale, fill and mark and ask for a repaint only when something changed, and
 * paintEvent draws from those values.
 */
#include "BarreEtapes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

BarreEtapes::BarreEtapes(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void BarreEtapes::dessiner(int etape, int max, const QColor& couleur)
{
    if (max <= 0) {
        effacer();
        return;
    }
    // The fill covers the current step itself: step 0 of 10 fills 1 unit, a step past the end
    // stops at max, and a step of -1 or less fills nothing.
    const double rempli = std::clamp(double(etape) + 1.0, 0.0, double(max));
    // The same bar again (every tick of the following asks for it) is not
    // painted again.
    if (max == m_max && rempli == m_rempli && couleur == m_couleur && !m_marque)
        return;
    // Any mark is taken away here, which is why the early return above is skipped while one is
    // drawn.
    m_marque.reset();
    m_max = max;
    m_rempli = rempli;
    m_couleur = couleur;
    update();
}

void BarreEtapes::effacer()
{
    if (m_max == 0 && m_rempli == 0 && !m_marque)
        return;
    m_rempli = 0;
    m_max = 0;
    m_marque.reset();
    update();
}

void BarreEtapes::marquer(double de, double a, const QColor& couleur)
{
    // A mark only partly outside the scale is kept and clamped when painted: -2 to 3 on a scale of
    // 10 shows 0 to 3.
    if (m_max <= 0 || !std::isfinite(de) || !std::isfinite(a) || a < de || a < 0.0 || de > m_max)
        return;
    m_marque = std::make_pair(de, a);
    m_couleurMarque = couleur;
    update();
}

void BarreEtapes::paintEvent(QPaintEvent*)
{
    if (m_max <= 0)
        return;
    QPainter p(this);
    if (m_rempli > 0)
        p.fillRect(QRectF(0, 0, width() * m_rempli / m_max, height()), m_couleur);
    if (m_marque) {
        const double de = std::clamp(m_marque->first, 0.0, double(m_max));
        const double a = std::clamp(m_marque->second, 0.0, double(m_max));
        // At least one pixel, so that a mark narrower than a pixel shows.
        const double gauche = width() * de / m_max;
        p.fillRect(QRectF(gauche, 0, std::max(1.0, width() * a / m_max - gauche), height()), m_couleurMarque);
    }
}

void BarreEtapes::mouseDoubleClickEvent(QMouseEvent*)
{
    Q_EMIT doubleClic();
}
