/*
 * Decides whether an input event must be dropped while the player ends: keys, mouse buttons and
 * the wheel aimed at the given window or any widget nested in it.
 */
#include "SaisieBloquee.h"

#include <QEvent>
#include <QWidget>

namespace SaisieBloquee {

bool retenir(const QWidget* fenetre, QObject* objet, const QEvent* evenement)
{
    // Objects that are not widgets, such as timers or the application, are never held back.
    if (!objet->isWidgetType())
        return false;
    switch (evenement->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // Walks up the parent chain, so a widget of another top window reaches null and passes.
        for (auto* w = static_cast<QWidget*>(objet); w; w = w->parentWidget())
            if (w == fenetre)
                return true;
        return false;
    default: return false;
    }
}

}
