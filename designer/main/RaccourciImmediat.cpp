/*
 * Filters the button's own shortcut events and clicks the button there and then, instead of
 * letting it show a timed press.
 */
#include "RaccourciImmediat.h"

#include <QAbstractButton>
#include <QShortcutEvent>

RaccourciImmediat::RaccourciImmediat(QAbstractButton* bouton)
    : QObject(bouton)
    , m_bouton(bouton)
{
    bouton->installEventFilter(this);
}

bool RaccourciImmediat::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet != m_bouton || evenement->type() != QEvent::Shortcut)
        return QObject::eventFilter(objet, evenement);
    // Returning false lets an ambiguous or disabled shortcut reach the button itself, which
    // handles it as usual.
    if (static_cast<QShortcutEvent*>(evenement)->isAmbiguous() || !m_bouton->isEnabled())
        return false;
    m_bouton->click();
    return true;
}
