/*
 * Gets the player's name from the console settings or by asking, then has the FTP settings read
 * for it and returns the program's account.
 */
#include "CompteServeurConsole.h"
#include "Dialogues.h"
#include "EtatFTP.h"
#include "ParametresServeur.h"
#include "ReglagesInstructeur.h"
#include "ReglagesRegistre.h"

EchangesServeur::Compte CompteServeurConsole::lire(QString& appNom, QWidget* parent)
{
    const QString stocke = ReglagesInstructeur::lit(QStringLiteral("Chemin"), QStringLiteral("AppNom"));
    // A stored name wins over the default passed in; with no stored name, a non-empty default is
    // used without asking or storing.
    if (!stocke.isEmpty())
        appNom = stocke;
    // A store held by another program hides the name: it is not asked again.
    if (appNom.isEmpty() && !ReglagesRegistre::courant().occupe()) {
        // A cancelled question gives an empty name, which is written as it is.
        appNom = Dialogues::courant()
                     .saisie(parent,
                             QStringLiteral("Quel est le nom de l'application utilisée pour visionner ce cours ex: "
                                            "''Tavelinx''"),
                             QStringLiteral("Merci"), appNom)
                     .value_or(QString());
        ReglagesInstructeur::ecrit(QStringLiteral("Chemin"), QStringLiteral("Appnom"), appNom);
    }
    LitParametresFTP(appNom, parent);
    return EchangesServeur::Compte::programme();
}
