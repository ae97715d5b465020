/*
 * Stores and reads the player's remote-control write failure in the settings store, and builds its
 * sentence, naming the file or the folder through EchecEcriture::dossierEnCause.
 */
#include "EchecTelecommande.h"
#include "EchecEcriture.h"
#include "ReglagesRegistre.h"


namespace {
const QString section = QStringLiteral("TeleInst");
const QString cle = QStringLiteral("Echec");
}

namespace EchecTelecommande {

QString lire(const QString& application)
{
    // An empty application name gives an empty reason without reading the settings.
    if (application.isEmpty())
        return QString();
    return ReglagesRegistre::courant().LitReglage(application, section, cle);
}

bool ecrire(const QString& application, const QString& raison)
{
    return ReglagesRegistre::courant().EcritReglage(application, section, cle, raison);
}

QString pourLecteur(const QString& natif, const QString& raison)
{
    return (EchecEcriture::dossierEnCause(natif, raison) ? QStringLiteral("Le dossier du fichier de télécommande ne peut pas être écrit")
                           : QStringLiteral("Le fichier de télécommande ne peut pas être écrit"))
           + QStringLiteral(" par le programme Vuzaz : ") + raison;
}
}
