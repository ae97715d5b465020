/*
 * Finds the dialog the player has open over its main window and gives it the keyboard. The active
 * modal widget is tried first, then the active window, then every top-level window in turn.
 */
#include "BoiteOuverte.h"
#include "PremierPlan.h"

#include <QApplication>
#include <QDialog>

namespace BoiteOuverte {

namespace {
    bool estBoite(const QWidget* w, const QWidget* principale)
    {
        if (!w || w == principale || !w->isWindow() || !w->isVisible() || !qobject_cast<const QDialog*>(w))
            return false;
        // A borderless dialog that is not modal is left out, so the break screen, the clock and
        // the preview grid never count.
        if (!w->isModal() && (w->windowFlags() & Qt::FramelessWindowHint))
            return false;
        // Climbs the parent chain: only a dialog descending from the main window, at any depth,
        // counts.
        const QWidget* p = w->parentWidget();
        while (p && p != principale)
            p = p->parentWidget();
        return p == principale;
    }
}

QWidget* de(const QWidget* principale)
{
    if (!principale)
        return nullptr;
    if (QWidget* modale = QApplication::activeModalWidget(); estBoite(modale, principale))
        return modale;
    if (QWidget* active = QApplication::activeWindow(); estBoite(active, principale))
        return active;
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (QWidget* w : fenetres)
        if (estBoite(w, principale))
            return w;
    return nullptr;
}

bool rendreClavier(const QWidget* principale)
{
    QWidget* boite = de(principale);
    if (!boite)
        return false;
    PremierPlan::amener(boite);
    return true;
}

}
