#include "EchecTelecommande.h"
#include "ReglagesRegistre.h"

namespace {
const QString section = QStringLiteral("TeleInst");
const QString cle = QStringLiteral("Echec");
}

namespace EchecTelecommande {

QString lire(const QString& application)
{
    if (application.isEmpty())
        return QString();
    return ReglagesRegistre::courant().LitReglage(application, section, cle);
}

bool ecrire(const QString& application, const QString& raison)
{
    return ReglagesRegistre::courant().EcritReglage(application, section, cle, raison);
}

}
