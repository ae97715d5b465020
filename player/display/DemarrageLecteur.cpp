/*
 * Runs the player's start-up on the host window in a fixed order. It hides the bar, reads the
 * settings into the shared ReglagesVuzaz, and configures the pauses and the console link from
 * them. It then places the controls, goes full screen and tests the link. Finally it opens the
 * course named on the command line and, unless the host has finished, shows the menu.
 */
#include "DemarrageLecteur.h"
#include "CommandeVuzaz.h"
#include "Dialogues.h"
#include "DispositionBandeau.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EtatLecteur.h"
#include "HoteDemarrage.h"
#include "InitPauses.h"
#include "LienConsole.h"
#include "Pauses.h"
#include "ReglagesVuzaz.h"

#include <QSize>

// Only references are held, so every object passed in must outlive this one.
DemarrageLecteur::DemarrageLecteur(HoteDemarrage& hote, ReglagesVuzaz& reglages, Pauses& pauses, LienConsole& lien,
                                   EtatLecteur& etat)
    : m_hote(hote)
    , m_reglages(reglages)
    , m_pauses(pauses)
    , m_lien(lien)
    , m_etat(etat)
{
}

void DemarrageLecteur::demarrer(const QStringList& arguments)
{
    m_hote.cacherBarre();
    InitPauses(m_pauses);
    m_lien.definirActif(true);

    const QSize ecran = Ecran::tailleTwips();
    m_etat.TeleCom = DossierProgramme::fichier(QStringLiteral("vueelev.vus"));
    // Every step that reads m_reglages below depends on this read.
    m_reglages = ReglagesVuzaz::lire(ecran, QSize(DispositionBandeau::LargeurF, DispositionBandeau::HauteurF));
    m_lien.definirChemin(m_reglages.teleInst);
    m_pauses.definirHeures({m_reglages.matin, m_reglages.dejeuner, m_reglages.soir, m_reglages.depart});
    m_etat.StagiaireON = m_reglages.stagiaires;
    m_etat.AfPhoto = true;
    // Comes after definirHeures, so the marks apply to the hours just set.
    m_pauses.marquerPassees();

    // Placement reads the strip positions from the settings, so it must follow the read above.
    m_hote.placerControles(ecran);
    // Full screen on the projector's monitor before the course opens, so
    // that the open dialog comes over the player's white screen.
    m_hote.montrerPleinEcran();
    m_hote.relancerMenage();

    m_lien.tester();

    const CommandeVuzaz::Cours cours = CommandeVuzaz::depuisArguments(arguments);
    // The error is only shown: the course is still opened with whatever file name came back.
    if (!cours.erreur.isEmpty())
        Dialogues::courant().message(m_hote.fenetre(), cours.erreur, QString(), Dialogues::Icone::Exclamation);
    m_hote.ouvrirCours(cours.fichier);
    // If opening the course ended the player, the title, pointer and menu steps are skipped.
    if (m_hote.termine())
        return;

    m_hote.retablirTitre();
    // The pointer hidden over the view, the focus off screen.
    m_hote.basculerCurseur();
    m_hote.afficherMenu(true);
}
