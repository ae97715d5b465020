/*
 * Hides and restores every tooltip in a window by moving its text into the dynamic property Tag
 * and back again. ranger and rendre are meant to alternate, and poser sets one control's text in
 * whichever state the window is in.
 */
#include "BullesAide.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace {
const char* const tag = "Tag";
}

namespace BullesAide {

void ranger(QWidget* fenetre)
{
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (w->toolTip().isEmpty())
            continue;
        w->setProperty(tag, w->toolTip());
        w->setToolTip(QString());
    }
}

void rendre(QWidget* fenetre)
{
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        const QString texte = w->property(tag).toString();
        // A control with no stored text is skipped, so restoring twice changes nothing.
        if (texte.isEmpty())
            continue;
        w->setToolTip(texte);
        w->setProperty(tag, QString());
    }
}

void poser(QWidget* controle, const QString& texte, bool rangees)
{
    if (rangees) {
        controle->setProperty(tag, texte);
        controle->setToolTip(QString());
    } else {
        controle->setToolTip(texte);
    }
}

}
