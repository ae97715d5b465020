/*
 * Draws a white bar split into equal cells, filling only the cells listed in m_cellules.
 */
#include "BarreProgression.h"
#include "Twips.h"

#include <QPainter>

BarreProgression::BarreProgression(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

QSize BarreProgression::sizeHint() const
{
    return Twips::versPixels(QSize(4000, 255));
}

void BarreProgression::dessine(int i, double cellules)
{
    // `!(cellules > 0)` also turns away NaN. A cell index is only valid below the count, so with
    // 10 cells, 10 is refused.
    if (!(cellules > 0) || i < 0 || i >= cellules)
        return;
    // The latest count becomes the scale for every cell already filled.
    m_echelle = cellules;
    m_cellules << i;
    update();
}

void BarreProgression::effacer()
{
    m_cellules.clear();
    update();
}

void BarreProgression::paintEvent(QPaintEvent*)
{
    if (m_cellules.isEmpty() || !(m_echelle > 0))
        return;
    QPainter p(this);
    const QColor couleur = palette().color(QPalette::Active, QPalette::Highlight);
    for (const int i : m_cellules) {
        // With a width of 400 and 10 cells, cell 3 spans x 120 to 160; each cell is at least 1
        // pixel wide, so narrow cells still show.
        const int x0 = int(i * width() / m_echelle);
        const int x1 = int((i + 1) * width() / m_echelle);
        p.fillRect(QRect(x0, 0, std::max(1, x1 - x0), height()), couleur);
    }
}
