/*
 * Turns a button name into the opening of a tool window. Every name but "Label16" needs the window
 * to be the main Organisate window. LanceImpression is tried after the four named tools and ends
 * the chain when it takes the name. "Label16" works on any window, and unknown names do nothing.
 * The button's icon is passed on when the button is found.
 */
#include "LanceOutil.h"
#include "LanceExplorateur.h"
#include "LanceImages.h"
#include "LanceImpression.h"
#include "LanceSurv.h"
#include "Organisate.h"
#include "Registre.h"

#include <QAbstractButton>

void LanceOutil(const QString& bouton, QWidget* fenetre)
{
    auto* principale = qobject_cast<Organisate*>(fenetre);
    const QAbstractButton* b = fenetre ? fenetre->findChild<QAbstractButton*>(bouton) : nullptr;
    if (principale && bouton == QStringLiteral("Maj"))
        LanceSurv(principale, b ? b->icon() : QIcon());
    else if (principale && bouton == QStringLiteral("Command4"))
        LanceExplorateur(principale);
    else if (principale && bouton == QStringLiteral("BCapture"))
        LanceConverteur(principale);
    else if (principale && bouton == QStringLiteral("Ormo"))
        LanceOrmo(principale, b ? b->icon() : QIcon());
    else if (principale && LanceImpression(principale, bouton, b ? b->icon() : QIcon()))
        return;
    else if (fenetre && bouton == QStringLiteral("Label16"))
        Registre::ouvrir(fenetre);
}
