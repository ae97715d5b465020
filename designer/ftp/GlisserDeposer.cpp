/*
 * Runs a drag inside one window through an event filter on the whole application, installed when a
 * drag is armed and removed when it ends. Moves with the left button held follow the pointer and,
 * once past the drag distance, show the picture. The left release drops on the control under the
 * pointer through the `depot` hook. `controleDe` and `imageSurvol` decide what a control is and
 * which picture it shows.
 */
#include "GlisserDeposer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

GlisserDeposer::GlisserDeposer(QWidget* fenetre)
    : QObject(fenetre)
    , m_fenetre(fenetre)
{
}

GlisserDeposer::~GlisserDeposer()
{
    // Removes the filter so the application never calls a deleted object.
    abandonner();
}

void GlisserDeposer::commencer(QWidget* source, const QPixmap& icone, const QPoint& global)
{
    abandonner();
    m_source = source;
    m_icone = icone;
    m_depart = global;
    m_arme = true;
    // On the application, not the window, because the moves go to whichever child holds the
    // pointer.
    qApp->installEventFilter(this);
}

void GlisserDeposer::abandonner()
{
    // `qApp` may already be gone when the window is destroyed at exit.
    if (m_arme && qApp)
        qApp->removeEventFilter(this);
    m_pointeur.reset();
    m_arme = false;
    m_source = nullptr;
}

QWidget* GlisserDeposer::controleSous(const QPoint& global) const
{
    if (!m_fenetre)
        return nullptr;
    // `childAt` gives the deepest child, such as a viewport. `controleDe` lifts it to its control,
    // and without that hook the bare child is used.
    QWidget* w = m_fenetre->childAt(m_fenetre->mapFromGlobal(global));
    if (!w)
        return nullptr;
    return controleDe ? controleDe(w) : w;
}

void GlisserDeposer::suivre(const QPoint& global)
{
    if (!m_pointeur) {
        // From a press at (100,100), a move to (104,103) is 7 away. With a drag distance of 10,
        // nothing shows yet.
        if ((global - m_depart).manhattanLength() < QApplication::startDragDistance())
            return;
        m_pointeur.emplace(QCursor(m_icone));
    }
    if (!imageSurvol)
        return;
    const QPixmap image = imageSurvol(m_source, controleSous(global));
    // A null picture keeps the one already shown.
    if (!image.isNull())
        m_pointeur->changer(QCursor(image));
}

void GlisserDeposer::relacher(const QPoint& global)
{
    // A release past the distance with no move before it still shows the drag, and so still drops.
    suivre(global);
    const bool deposer = visible();
    QWidget* source = m_source;
    QWidget* cible = controleSous(global);
    // The drag is ended before `depot` runs: the filter is gone and the picture dropped, and a
    // drag armed inside `depot` is not cancelled.
    abandonner();
    if (deposer && source && depot)
        depot(source, cible, global);
}

bool GlisserDeposer::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (!m_arme || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return false;
    auto* w = qobject_cast<QWidget*>(objet);
    // Events for other windows, such as dialogs, pass through untouched.
    if (!w || !m_fenetre || w->window() != m_fenetre)
        return false;
    auto* souris = static_cast<QMouseEvent*>(evenement);
    const QPoint global = souris->globalPosition().toPoint();
    if (type == QEvent::MouseMove) {
        // The button came up where the window could not see it.
        if (!(souris->buttons() & Qt::LeftButton)) {
            abandonner();
            return false;
        }
        suivre(global);
        // While the drag shows, the move is consumed, so no list extends its selection.
        return visible();
    }
    if (souris->button() != Qt::LeftButton)
        return false;
    relacher(global);
    // The release still reaches the control, so its own release handling runs.
    return false;
}
