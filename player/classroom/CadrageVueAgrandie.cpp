/*
 * Places the preview's enlarged picture on a screen of fixed size. facteur computes the fitting
 * scale, ajuster applies it, clips to the screen and centres, and the zoom and move calls change
 * the frame from there.
 */
#include "CadrageVueAgrandie.h"

double CadrageVueAgrandie::facteur(const QSizeF& n, const QSizeF& e)
{
    if (n.width() <= 0 || n.height() <= 0)
        return 1.0;
    // For a 1000×2000 picture on an 8000×6000 screen, a = 0.5 and b = c = 1, so the frame is
    // 500×1000.
    const double a = n.width() < n.height() ? n.width() / n.height() : 1.0;
    const double b = n.width() > e.width() ? e.width() / n.width() : 1.0;
    const double c = n.height() > e.height() ? e.height() / n.height() : 1.0;
    return a * b * c;
}

void CadrageVueAgrandie::ajuster(const QSizeF& naturelle)
{
    if (naturelle.width() <= 0 || naturelle.height() <= 0) {
        m_cadre = QRectF();
        return;
    }
    const double f = facteur(naturelle, m_ecran);
    QSizeF t(naturelle.width() * f, naturelle.height() * f);
    // The product can still leave one side over the screen, so each side is cut on its own.
    if (t.width() > m_ecran.width())
        t.setWidth(m_ecran.width());
    if (t.height() > m_ecran.height())
        t.setHeight(m_ecran.height());
    m_cadre.setSize(t);
    centrer();
}

void CadrageVueAgrandie::agrandir()
{
    m_cadre.setSize(m_cadre.size() * 1.1);
    centrer();
}

void CadrageVueAgrandie::reduire()
{
    m_cadre.setSize(m_cadre.size() / 1.1);
    centrer();
}

void CadrageVueAgrandie::deplacer(double dx, double dy)
{
    m_cadre.translate(dx, dy);
}

void CadrageVueAgrandie::centrer()
{
    // A frame larger than the screen gets a negative top-left, so it overflows equally on both
    // sides.
    m_cadre.moveTopLeft(QPointF((m_ecran.width() - m_cadre.width()) / 2, (m_ecran.height() - m_cadre.height()) / 2));
}
