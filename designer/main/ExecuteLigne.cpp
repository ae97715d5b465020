/*
 * Tries a course line in a fixed order: programs before documents, each form as typed before its
 * views-folder form, then the course keywords, with a beep when none applies.
 */
#include "ExecuteLigne.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "EntreeDeroule.h"
#include "Lanceur.h"
#include "LigneCommande.h"
#include "MotifFichier.h"
#include "RemiseCours.h"

#include <QFileInfo>
#include <QWidget>

namespace ExecuteLigne {

bool ouvrirDocument(const QString& chemin)
{
    // Only paths with a drive letter and without wildcards go on, and only when their native form
    // names an existing file.
    if (!CheminWindows::aUnLecteur(chemin) || MotifFichier::aDesJokers(chemin))
        return false;
    const QString natif = versNatif(chemin);
    if (natif.isEmpty() || !QFileInfo(natif).isFile())
        return false;
    return Lanceur::courant().ouvrirDocument(natif);
}

Essai executer(const ContexteLigne& c, QWidget* fenetre)
{
    const QString& t = c.texte;
    // A line joined to the views folder; nothing when there is no folder.
    const QString dansVues = c.dossierVues.isEmpty() ? QString() : CheminWindows::joindre(c.dossierVues, t);

    if (LigneCommande::lancerSurLecteurs(t))
        return Essai::Programme;
    if (!dansVues.isEmpty() && LigneCommande::lancerSurLecteurs(dansVues))
        return Essai::ProgrammeDesVues;
    if (ouvrirDocument(t))
        return Essai::Document;
    if (!dansVues.isEmpty() && ouvrirDocument(dansVues))
        return Essai::DocumentDesVues;

    Dialogues& d = Dialogues::courant();
    // Keyword lines reach these tests only when no program or document matched them as plain text.
    if (EntreeDeroule::estExercice(t)) {
        d.message(fenetre, EntreeDeroule::texteExercice(t), QStringLiteral("Veuillez effectuer l'exercice suivant:"),
                  Dialogues::Icone::Aucune, Dialogues::Boutons::Ok);
        return Essai::Exercice;
    }
    if (EntreeDeroule::estMessage(t)) {
        d.message(fenetre, EntreeDeroule::texteMessage(t), QStringLiteral("Messieurs - Dames..."),
                  Dialogues::Icone::Aucune, Dialogues::Boutons::Ok);
        return Essai::Message;
    }
    // A FILM line whose file cannot be opened falls through to the later tests and, failing them,
    // to the beep.
    if (EntreeDeroule::estFilm(t) && ouvrirDocument(EntreeDeroule::fichierFilm(t)))
        return Essai::Film;
    if (EntreeDeroule::estRenvoi(t)) {
        // The next course as one argument: the player takes its whole
        // command line as the course to open, at its first entry.
        const QString cours = CheminWindows::joindre(c.dossierCours, EntreeDeroule::coursSuivant(t));
        // Needs a player path that is not blank; a failed start also ends in the beep.
        if (!c.cheminProg.trimmed().isEmpty() && RemiseCours::demarrer(c.cheminProg, {cours}))
            return Essai::Renvoi;
    }
    d.bip();
    return Essai::Aucun;
}
}
