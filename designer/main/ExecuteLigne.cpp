#include "ExecuteLigne.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "EntreeDeroule.h"
#include "Lanceur.h"
#include "LigneCommande.h"
#include "MotifFichier.h"
#include "RemiseCours.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace ExecuteLigne {

bool ouvrirDocument(const QString& chemin)
{
    if (!CheminWindows::aUnLecteur(chemin) || MotifFichier::aDesJokers(chemin))
        return false;
    const QString natif = versNatif(chemin);
    if (natif.isEmpty() || !QFileInfo(natif).isFile())
        return false;
    return Lanceur::courant().ouvrirDocument(natif);
}

Essai executer(const ContexteLigne& c, QWidget* fenetre)
{
    const QPointer<QWidget> vivante(fenetre);
    const bool avecFenetre = fenetre != nullptr;
    // After every try: a yield, and the run ends when the window went.
    const auto cede = [&] {
        QCoreApplication::processEvents();
        return !avecFenetre || !vivante.isNull();
    };
    const QString& t = c.texte;
    // A line joined to the views folder; nothing when there is no folder.
    const QString dansVues = c.dossierVues.isEmpty() ? QString() : CheminWindows::joindre(c.dossierVues, t);

    bool reussi = LigneCommande::lancerSurLecteurs(t);
    if (!cede() || reussi)
        return reussi ? Essai::Programme : Essai::Aucun;
    reussi = !dansVues.isEmpty() && LigneCommande::lancerSurLecteurs(dansVues);
    if (!cede() || reussi)
        return reussi ? Essai::ProgrammeDesVues : Essai::Aucun;
    reussi = ouvrirDocument(t);
    if (!cede() || reussi)
        return reussi ? Essai::Document : Essai::Aucun;
    reussi = !dansVues.isEmpty() && ouvrirDocument(dansVues);
    if (!cede() || reussi)
        return reussi ? Essai::DocumentDesVues : Essai::Aucun;

    Dialogues& d = Dialogues::courant();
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
    if (EntreeDeroule::estFilm(t)) {
        reussi = ouvrirDocument(EntreeDeroule::fichierFilm(t));
        if (!cede() || reussi)
            return reussi ? Essai::Film : Essai::Aucun;
    }
    if (EntreeDeroule::estRenvoi(t)) {
        // The next course as one argument: the player takes its whole
        // command line as the course to open, at its first entry.
        const QString cours = CheminWindows::joindre(c.dossierCours, EntreeDeroule::coursSuivant(t));
        reussi = !c.cheminProg.trimmed().isEmpty() && RemiseCours::demarrer(c.cheminProg, {cours});
        if (!cede() || reussi)
            return reussi ? Essai::Renvoi : Essai::Aucun;
    }
    d.bip();
    return Essai::Aucun;
}

}
