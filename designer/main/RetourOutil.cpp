/*
 * Watches the window's non-spontaneous hide and show events and emits retour on a show that
 * follows a hide.
 */
#include "RetourOutil.h"

#include <QEvent>
#include <QWidget>

RetourOutil::RetourOutil(QWidget* fenetre)
    : QObject(fenetre)
{
    fenetre->installEventFilter(this);
}

bool RetourOutil::eventFilter(QObject* objet, QEvent* evenement)
{
    // Spontaneous events, which come from the window system (such as minimising), are ignored, so
    // only the program's own hides and shows count.
    if (evenement->type() == QEvent::Hide && !evenement->spontaneous()) {
        m_cachee = true;
    } else if (evenement->type() == QEvent::Show && m_cachee && !evenement->spontaneous()) {
        m_cachee = false;
        Q_EMIT retour();
    }
    // Events are never consumed, so the window still receives them.
    return QObject::eventFilter(objet, evenement);
}
