/*
 * Hands a course to the player by writing its settings and its resume file. It then starts the
 * player from its native path, with the player's own folder as the working folder. remettre runs
 * both writes independently and reports each one in a Bilan.
 */
#include "RemiseCours.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "DernierCours.h"
#include "DossierProgramme.h"
#include "FichierReprise.h"
#include "Lanceur.h"
#include "LigneCommande.h"
#include "LocaleSysteme.h"

#include <QFileInfo>

namespace RemiseCours {

QString programmeVoisin(const QString& appNom)
{
    return DossierProgramme::fichier(appNom + QStringLiteral(".exe"));
}

bool fichierExiste(const QString& chemin)
{
    const QString natif = versNatif(chemin);
    // A blank path is refused, and so is an empty native form, so QFileInfo is never asked about
    // an empty path.
    return !chemin.trimmed().isEmpty() && !natif.isEmpty() && QFileInfo(natif).isFile();
}

Bilan remettre(const QString& appNom, const QString& fichierSQD, const QString& dossierVues, int index,
               const QDate& jour)
{
    Bilan bilan;
    // The resume file is written whatever this step's result, so a failed settings write never
    // blocks it.
    bilan.reglages = DernierCours::remettre(fichierSQD, jour, appNom);
    bilan.reprise = FichierReprise::ecrire(LocaleSysteme::majuscules(dossierVues), index, jour);
    return bilan;
}

bool demarrer(const QString& cheminProg, const QStringList& arguments)
{
    if (!fichierExiste(cheminProg))
        return false;
    const QString natif = LigneCommande::programmeNatif(cheminProg);
    // The native path is checked for emptiness before the launcher is asked to start anything.
    return !natif.isEmpty() && Lanceur::courant().demarrer(natif, arguments, QFileInfo(natif).absolutePath());
}

}
