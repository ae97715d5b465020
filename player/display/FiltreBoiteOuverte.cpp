/*
 * Swallows keys meant for the main window while a box of the player is open.
 */
#include "FiltreBoiteOuverte.h"
#include "BoiteOuverte.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

FiltreBoiteOuverte::FiltreBoiteOuverte(QWidget* principale)
    : QObject(principale)
    , m_principale(principale)
{
    qApp->installEventFilter(this);
}

FiltreBoiteOuverte::~FiltreBoiteOuverte()
{
    qApp->removeEventFilter(this);
}

bool FiltreBoiteOuverte::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only key presses aimed at the main window or a widget inside it are considered; every other
    // event passes on.
    if (evenement->type() != QEvent::KeyPress || !m_principale || !objet->isWidgetType()
        || static_cast<QWidget*>(objet)->window() != m_principale)
        return false;
    // Returning true stops the key, so a key is held back only when rendreClavier reports true.
    return BoiteOuverte::rendreClavier(m_principale);
}
