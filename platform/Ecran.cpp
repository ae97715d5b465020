/*
 * Answers the screen size and dpi the programs lay out for. Values set by fixer come first;
 * otherwise the size comes from the projector's monitor and the dpi from the primary screen;
 * failing those, 1024 x 768 and 96. liberer clears the fixed values.
 */
#include "Ecran.h"
#include "EcranProjection.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize& tailleFixee()
{
    static QSize taille;
    return taille;
}
double& dpiFixe()
{
    static double d = 0;
    return d;
}
}

namespace Ecran {

QRect zoneDeTravail(const QScreen* ecran)
{
    // A monitor of any other size gets the whole laid-out size from the origin instead of its own
    // free area.
    if (ecran && ecran->size() == taillePixels())
        return ecran->availableGeometry();
    return QRect(QPoint(0, 0), taillePixels());
}

QSize taillePixels()
{
    if (tailleFixee().isValid())
        return tailleFixee();
    if (QScreen* s = EcranProjection::projection())
        return s->size();
    return QSize(1024, 768);
}

double dpi()
{
    if (dpiFixe() > 0)
        return dpiFixe();
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchX();
    return 96.0;
}

QSize tailleTwips()
{
    const QSize p = taillePixels();
    return QSize(Twips::depuisPixels(p.width()), Twips::depuisPixels(p.height()));
}

void fixer(const QSize& pixels, double d)
{
    tailleFixee() = pixels;
    dpiFixe() = d;
}

void liberer()
{
    tailleFixee() = QSize();
    dpiFixe() = 0;
}

}
