/*
 * Turns a failure number into the text and title of its message box: 340 asks for a user, and 53
 * names the missing console folder.
 */
#include "EchecInstructeur.h"

EchecInstructeur::Boite EchecInstructeur::boite(const QString& dossierConsole) const
{
    if (numero == 340)
        return {QStringLiteral("Allez séléctionner un utilisateur (En le créant le cas échéant)."),
                QStringLiteral("Initialisation du programme")};
    // Every case except 340 uses this title.
    const QString titre = QStringLiteral("Erreur insoluble");
    if (numero == 53)
        return {QStringLiteral("Cela ne fonctionne pas car le chemin ") + dossierConsole
                    + QStringLiteral(" n'existe pas!"),
                titre};
    return {QStringLiteral("Cela ne fonctionne pas car...") + description, titre};
}
