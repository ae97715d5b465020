/*
 * Turns Qt mouse events on registered widgets into calls to two stored callbacks: one for gestures
 * (press, click, double click) and one for pointer moves. suivre stores each widget with its
 * target and a per-widget state. The event filter looks up that state on each mouse event and
 * updates it, so a release becomes a click only after a matching press that was not part of a
 * double click. An entry leaves the table when its widget is destroyed.
 */
#include "GestesSouris.h"

#include <QMouseEvent>
#include <QWidget>

GestesSouris::GestesSouris(QObject* parent, Geste geste, Mouvement mouvement)
    : QObject(parent)
    , m_geste(std::move(geste))
    , m_mouvement(std::move(mouvement))
{
}

void GestesSouris::suivre(QWidget* widget, CibleSouris cible)
{
    // QHash::insert overwrites an existing key, so registering a widget again replaces its target
    // and resets its press state.
    m_suivis.insert(widget, Etat{cible});
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    // Removing the entry keeps the table free of pointers to destroyed widgets.
    connect(widget, &QObject::destroyed, this, [this, widget] { m_suivis.remove(widget); });
}

bool GestesSouris::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    const auto it = m_suivis.find(objet);
    if (it == m_suivis.end())
        return false;
    auto* widget = static_cast<QWidget*>(objet);
    auto* souris = static_cast<QMouseEvent*>(evenement);
    const QPoint xy = souris->position().toPoint();
    const CibleSouris cible = it->cible;
    // A background answers only where it shows: an event that a child
    // control left to its parent is not the background's.
    if ((cible == CibleSouris::Fond || cible == CibleSouris::Bandeau) && widget->childAt(xy))
        return false;

    switch (type) {
    case QEvent::MouseMove:
        // Moves are reported but never consumed, so the widget itself still receives them.
        m_mouvement(cible, xy);
        return false;
    case QEvent::MouseButtonPress:
        it->appui = souris->button();
        it->apresDouble = false;
        m_geste(cible, GesteSouris::Appui, souris->button());
        break;
    case QEvent::MouseButtonDblClick:
        it->appui = Qt::NoButton;
        it->apresDouble = true;
        m_geste(cible, GesteSouris::DoubleClic, souris->button());
        break;
    case QEvent::MouseButtonRelease: {
        // A click needs three things: the same button that pressed, no double click in between,
        // and a release inside the widget's rect. Pressing, dragging out and releasing outside
        // gives no click.
        const bool clic = !it->apresDouble && it->appui == souris->button() && widget->rect().contains(xy);
        it->appui = Qt::NoButton;
        it->apresDouble = false;
        if (clic)
            m_geste(cible, GesteSouris::Clic, souris->button());
        break;
    }
    default:
        break;
    }
    // Presses, double clicks and releases that reach this point are consumed; returning true keeps
    // Qt from delivering them to the widget.
    evenement->accept();
    return true;
}
