/*
 * Runs an action once the window's frame is known: apres either runs it at once and discards the
 * waiter, or leaves the waiter as the window's event filter until a move or resize brings the
 * frame.
 */
#include "AttenteCadre.h"

#include <QEvent>
#include <QWidget>

AttenteCadre::AttenteCadre(QWidget* fenetre, std::function<void()> action)
    : QObject(fenetre)
    , m_fenetre(fenetre)
    , m_action(std::move(action))
{
}

void AttenteCadre::apres(QWidget* fenetre, std::function<void()> action)
{
    auto* attente = new AttenteCadre(fenetre, std::move(action));
    if (attente->encadree()) {
        // The action is moved out before the waiter is deleted, so running it no longer depends on
        // the object.
        const std::function<void()> a = std::move(attente->m_action);
        delete attente;
        a();
        return;
    }
    fenetre->installEventFilter(attente);
}

bool AttenteCadre::encadree() const
{
    return m_fenetre->windowFlags().testFlag(Qt::FramelessWindowHint)
           || m_fenetre->frameGeometry() != m_fenetre->geometry();
}

bool AttenteCadre::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_fenetre && (evenement->type() == QEvent::Move || evenement->type() == QEvent::Resize)
        && encadree()) {
        m_fenetre->removeEventFilter(this);
        const std::function<void()> a = std::move(m_action);
        // deleteLater rather than delete, because the object is still inside its own event-filter
        // call.
        deleteLater();
        a();
    }
    return QObject::eventFilter(objet, evenement);
}
