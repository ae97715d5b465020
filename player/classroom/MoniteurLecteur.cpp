/*
 * Maps positions, given from the top left of the laid-out screen, onto the monitor the main window
 * is on, or onto the projector's monitor otherwise. Each placing function first moves the window
 * onto that monitor, then sets its position or geometry.
 */
#include "MoniteurLecteur.h"
#include "Ecran.h"
#include "EcranProjection.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace MoniteurLecteur {

QScreen* ecran(const QWidget* principale)
{
    // The main window's screen counts only when the window is visible and that screen is among the
    // known monitors.
    if (principale && principale->isVisible())
        if (QScreen* s = principale->screen(); s && EcranProjection::moniteurs().contains(s))
            return s;
    return EcranProjection::projection();
}

QRect zone(const QWidget* principale)
{
    const QScreen* s = ecran(principale);
    // Without any monitor the area starts at 0,0. Its size is always Ecran's, not the monitor's.
    return QRect(s ? s->geometry().topLeft() : QPoint(0, 0), Ecran::taillePixels());
}

namespace {
    void surMoniteur(QWidget* fenetre, const QWidget* principale)
    {
        if (QScreen* s = ecran(principale); s && fenetre->screen() != s)
            fenetre->setScreen(s);
    }
}

void placer(QWidget* fenetre, const QWidget* principale, const QPoint& coin)
{
    if (!fenetre)
        return;
    surMoniteur(fenetre, principale);
    fenetre->move(zone(principale).topLeft() + coin);
}

void centrer(QWidget* fenetre, const QWidget* principale)
{
    if (!fenetre)
        return;
    // The frame the window manager adds is known once the window was shown;
    // before that the window's own size stands for it.
    const QSize taille = fenetre->isVisible() ? fenetre->frameGeometry().size() : fenetre->size();
    const QRect z = zone(principale);
    surMoniteur(fenetre, principale);
    // For example, an area 1920 wide at x 0 and a window 800 wide give x (1920 - 800) / 2 = 560.
    fenetre->move(z.left() + (z.width() - taille.width()) / 2, z.top() + (z.height() - taille.height()) / 2);
}

void couvrir(QWidget* fenetre, const QWidget* principale)
{
    if (!fenetre)
        return;
    surMoniteur(fenetre, principale);
    fenetre->setGeometry(zone(principale));
}

QRect moniteur(const QWidget* principale)
{
    const QScreen* s = ecran(principale);
    return s ? s->geometry() : QRect();
}

void placerEntiere(QWidget* fenetre, const QWidget* principale, const QPoint& decalage)
{
    const QRect z = moniteur(principale);
    if (!fenetre || z.isNull())
        return;
    const QSize taille = fenetre->frameGeometry().size();
    const QPoint coin = z.topLeft() + decalage;
    surMoniteur(fenetre, principale);
    // Each coordinate is clamped so that the frame stays inside. The max keeps the range valid
    // when the window is larger than the monitor, which pins it to the left or top edge.
    fenetre->move(std::clamp(coin.x(), z.left(), std::max(z.left(), z.left() + z.width() - taille.width())),
                  std::clamp(coin.y(), z.top(), std::max(z.top(), z.top() + z.height() - taille.height())));
}

}
