/*
 * Tracks whether the main window lost the keyboard to a window outside the player, using an
 * application-wide event filter. While armed, the first press on the main window is consumed and
 * only brings the window forward, and its release and double click are consumed too. The state
 * moves in order: deactivation arms it and starts m_parti; activation disarms it if the absence
 * was short, else starts m_activee; the next press disarms it in every case.
 */
#include "AppuiActivant.h"
#include "PremierPlan.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

AppuiActivant::AppuiActivant(QWidget* principale)
    : QObject(principale)
    , m_principale(principale)
{
    qApp->installEventFilter(this);
}

AppuiActivant::~AppuiActivant()
{
    qApp->removeEventFilter(this);
}

// A function-local static gives one value for the whole process, set up on first use; it is
// returned by reference so a test can assign to it.
int& AppuiActivant::delaiActivationMs()
{
    static int delai = 500;
    return delai;
}

int& AppuiActivant::absenceMinMs()
{
    static int absence = 300;
    return absence;
}

bool AppuiActivant::dansPrincipale(QObject* objet) const
{
    // window() climbs to the top-level widget, so widgets in the player's other top-level windows
    // do not count.
    return objet->isWidgetType() && static_cast<QWidget*>(objet)->window() == m_principale.data();
}

bool AppuiActivant::duLecteur(const QWidget* fenetre) const
{
    for (const QWidget* w = fenetre; w; w = w->parentWidget())
        if (w == m_principale.data())
            return true;
    return false;
}

bool AppuiActivant::appuiActivant() const
{
    if (!m_principale->isActiveWindow())
        return true;
    return m_activee.isValid() && m_activee.elapsed() <= delaiActivationMs();
}

bool AppuiActivant::eventFilter(QObject* objet, QEvent* evenement)
{
    if (!m_principale)
        return false;
    switch (evenement->type()) {
    case QEvent::WindowDeactivate:
        // The active window is already the one that took the keyboard.
        if (objet == m_principale.data() && !duLecteur(QApplication::activeWindow())) {
            m_arme = true;
            m_activee.invalidate();
            m_parti.start();
        }
        return false;
    case QEvent::WindowActivate:
        if (objet == m_principale.data() && m_arme) {
            // With the default 300 ms, a 120 ms absence disarms here, and the next press acts as
            // usual.
            if (m_parti.elapsed() < absenceMinMs())
                m_arme = false;
            else
                m_activee.start();
        }
        return false;
    case QEvent::KeyPress:
        // Typed in the window active again: it holds the keyboard.
        if (m_arme && dansPrincipale(objet) && m_principale->isActiveWindow())
            m_arme = false;
        return false;
    case QEvent::MouseButtonPress:
        if (!dansPrincipale(objet))
            return false;
        m_suiteRetenue = false;
        if (!m_arme)
            return false;
        m_arme = false;
        if (!appuiActivant())
            return false;
        m_suiteRetenue = true;
        if (!m_principale->isActiveWindow())
            PremierPlan::amener(m_principale);
        // Returning true swallows the press, so no widget of the window ever receives it.
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return m_suiteRetenue && dansPrincipale(objet);
    default: return false;
    }
}
