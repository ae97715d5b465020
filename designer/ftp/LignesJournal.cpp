/*
 * Builds the connection lines of the log: each starts with the system's time of day and " > ",
 * then names the host and the login.
 */
#include "LignesJournal.h"
#include "Horloge.h"
#include "LocaleSysteme.h"

namespace LignesJournal {

QString horodate()
{
    return LocaleSysteme::heure(Horloge::maintenant().time()) + QStringLiteral(" > ");
}

QString connecte(const QString& hote, const QString& utilisateur)
{
    // With host "h" and login "u" this gives "08:15:00 > Connecté à h :u", with a space before the
    // colon and none after it.
    return horodate() + QStringLiteral("Connecté à ") + hote + QStringLiteral(" :") + utilisateur;
}

QString reconnecte(const QString& hote, const QString& utilisateur)
{
    return horodate() + QStringLiteral("Reconnecté à ") + hote + QStringLiteral(" :") + utilisateur;
}

QString connexionEchouee(const QString& hote)
{
    return horodate() + QStringLiteral("Connexion échouée à ") + hote;
}

}
