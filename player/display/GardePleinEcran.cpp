#include "GardePleinEcran.h"
#include "BoiteOuverte.h"
#include "EcranProjection.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

GardePleinEcran::GardePleinEcran(QWidget* principale)
    : QObject(principale)
    , m_principale(principale)
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::screenAdded, this, &GardePleinEcran::moniteurAjoute);
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
        // The desktop gave the window another monitor; it covers that one
        // whole, wherever it stood on the monitor that went.
        QTimer::singleShot(0, this, [this] {
            if (m_garde && m_principale && m_principale->isVisible()
                && m_principale->geometry() != m_principale->screen()->geometry())
                replacer();
        });
    });
}

GardePleinEcran::~GardePleinEcran()
{
    qApp->removeEventFilter(this);
}

void GardePleinEcran::garder()
{
    m_garde = true;
}

void GardePleinEcran::relacher()
{
    m_garde = false;
}

bool GardePleinEcran::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::WindowActivate && objet == m_principale && m_garde) {
        // The desktop gave the player the keyboard while a box of its own is
        // open: the keyboard goes on to the box.
        QTimer::singleShot(0, this, [this] {
            if (m_principale && QApplication::activeWindow() == m_principale)
                BoiteOuverte::rendreClavier(m_principale);
        });
        return false;
    }
    if (evenement->type() != QEvent::WindowStateChange || !m_garde || !objet->isWidgetType())
        return false;
    auto* fenetre = static_cast<QWidget*>(objet);
    if (!fenetre->isWindow() || !fenetre->isMinimized())
        return false;
    // Only the player's own windows: the main one and those it owns.
    const QWidget* w = fenetre;
    while (w && w != m_principale)
        w = w->parentWidget();
    if (!w)
        return false;
    const QPointer<QWidget> cible(fenetre);
    QTimer::singleShot(0, this, [this, cible] {
        if (cible)
            reafficher(cible);
    });
    return false;
}

void GardePleinEcran::reafficher(QWidget* fenetre)
{
    if (!m_garde || !fenetre->isMinimized() || !m_principale || !m_principale->isVisible())
        return;
    if (fenetre == m_principale) {
        replacer();
        return;
    }
    fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre->show();
    fenetre->raise();
    BoiteOuverte::rendreClavier(m_principale);
    ++m_corrections;
    Q_EMIT corrige();
}

void GardePleinEcran::replacer()
{
    if (!EcranProjection::pleinEcran(m_principale)) {
        // A monitor of another size: shown again as it was laid out.
        m_principale->setWindowState(m_principale->windowState() & ~Qt::WindowMinimized);
        m_principale->show();
    }
    m_principale->raise();
    // The keyboard goes back to a box of the player left open, else to the player.
    if (!BoiteOuverte::rendreClavier(m_principale))
        m_principale->activateWindow();
    ++m_corrections;
    Q_EMIT corrige();
}

void GardePleinEcran::moniteurAjoute(QScreen* ecran)
{
    // The new monitor's name and place are known once the desktop has
    // settled it; the projector's monitor is chosen then.
    const QPointer<QScreen> nouveau(ecran);
    QTimer::singleShot(0, this, [this, nouveau] {
        if (!m_garde || !nouveau || !m_principale || !m_principale->isVisible())
            return;
        if (EcranProjection::projection() != nouveau || m_principale->screen() == nouveau)
            return;
        replacer();
    });
}
