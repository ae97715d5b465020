/*
 * Carries out each player action on the course, the moves and the window, and routes keys
 * according to the strip's move mode. agir maps each ActionLecteur to calls on the host, the moves
 * or the navigation. touche looks a key up in ClavierLecteur with the move-mode flag from
 * EtatLecteur, and DebutDeplacement and FinDeplacement switch that flag. Both stop at once when
 * the host reports that the player has ended.
 */
#include "ActionsLecteur.h"
#include "ClavierLecteur.h"
#include "DeplacementsLecteur.h"
#include "EtatLecteur.h"
#include "HoteActions.h"
#include "NavigationCours.h"

ActionsLecteur::ActionsLecteur(HoteActions& hote, DeplacementsLecteur& deplacements, NavigationCours& cours,
                               EtatLecteur& etat)
    : m_hote(hote)
    , m_deplacements(deplacements)
    , m_cours(cours)
    , m_etat(etat)
{
}

void ActionsLecteur::rechargerTexte()
{
    // The termine check is repeated because the move just made may have ended the player.
    if (!m_hote.termine() && m_hote.texteInstructeurVisible())
        m_hote.chargerTexteInstructeur();
}

void ActionsLecteur::agir(ActionLecteur action)
{
    if (m_hote.termine())
        return;
    using A = ActionLecteur;
    switch (action) {
    case A::Aucune: break;
    case A::AvanceBouton:
        // The direction is recorded before the move, so a later double click (Repete) repeats it.
        m_cours.definirDernierBouton(NavigationCours::Bouton::Avance);
        m_deplacements.suivante();
        break;
    case A::ReculeBouton:
        m_cours.definirDernierBouton(NavigationCours::Bouton::Recule);
        m_deplacements.precedente();
        break;
    case A::Repete:
        // An empty result from repetition means there is no movement to repeat, and nothing
        // happens.
        if (const auto m = m_cours.repetition())
            *m == NavigationCours::Mouvement::Suivante ? m_deplacements.suivante() : m_deplacements.precedente();
        break;
    case A::VueSuivante: m_deplacements.suivante(); break;
    case A::VuePrecedente: m_deplacements.precedente(); break;
    case A::SauteDeux: m_deplacements.plusDeux(); break;
    case A::ReculeDeux: m_deplacements.moinsDeux(); break;
    case A::PremiereEnregistre:
        m_hote.enregistrerPage();
        m_deplacements.premiere();
        rechargerTexte();
        break;
    case A::DerniereEnregistre:
        // The text is reloaded only when derniere returns true.
        if (m_deplacements.derniere())
            rechargerTexte();
        break;
    case A::PremiereVue: m_deplacements.premiere(); break;
    case A::DerniereVue: m_deplacements.derniere(); break;
    case A::RetourPage: m_hote.retourPage(); break;
    case A::ChercherPage:
        m_hote.enregistrerPage();
        m_hote.chercherPage();
        break;
    // Passes the opposite of the current state, so each press switches between the full and the
    // reduced strip.
    case A::Menu: m_hote.afficherMenu(!m_hote.menuComplet()); break;
    case A::MenuComplet: m_hote.afficherMenu(true); break;
    case A::OptionsFilm: m_hote.basculerOptionsFilm(); break;
    case A::TexteInstructeur:
        m_hote.bip(1);
        m_hote.basculerTexteInstructeur();
        break;
    case A::Curseur: m_hote.basculerCurseur(); break;
    case A::DeuxiemeVue: m_hote.deuxiemeVue(); break;
    case A::Aide: m_hote.aide(); break;
    case A::DebutDeplacement:
        // Setting the flag makes touche read the next keys from the move-mode table.
        m_etat.Deplace = true;
        m_hote.marquerDeplacement();
        m_hote.bip(4);
        break;
    case A::Quitter: m_hote.demanderQuitter(); break;
    case A::Echap:
        // Leaves at once; nothing is saved. The text files are written
        // whole and closed by their writers: no file is left open here.
        // The trainees' "End" is sent before the end waits for the sends.
        m_hote.EffaceTeleInst();
        // "End" is sent only while the trainee screens are on, and before terminer, so it goes out
        // before the end waits for the sends.
        if (m_etat.StagiaireON)
            m_hote.commanderStagiaires(QStringLiteral("End"));
        m_hote.terminer();
        break;
    case A::ChangeCours: m_hote.changerCours(); break;
    case A::Heure: m_hote.afficherHeure(); break;
    case A::Instructeur: m_hote.lancerInstructeur(); break;
    case A::Concepteur: m_hote.lancerConcepteur(); break;
    case A::Timing: m_hote.ouvrirSuiviTiming(); break;
    case A::Stagiaires: m_hote.basculerStagiaires(); break;
    case A::Apercu: m_hote.ouvrirApercu(); break;
    case A::FinDeplacement:
    case A::BandeauGauche:
    case A::BandeauDroite:
    case A::BandeauHaut:
    case A::BandeauBas: break; // move mode: see touche
    }
}

void ActionsLecteur::touche(int codeTouche, Qt::KeyboardModifiers modificateurs)
{
    if (m_hote.termine())
        return;
    if (!m_etat.Deplace) {
        agir(ClavierLecteur::action(codeTouche, false));
        return;
    }
    // The step depends on the modifier keys held, so a modifier can change how far one arrow press
    // moves the strip.
    const int pas = ClavierLecteur::pas(modificateurs);
    switch (ClavierLecteur::action(codeTouche, true)) {
    case ActionLecteur::FinDeplacement:
        m_etat.Deplace = false;
        m_hote.finirDeplacement();
        break;
    case ActionLecteur::BandeauGauche: m_hote.deplacerBandeau(-pas, 0); break;
    case ActionLecteur::BandeauDroite: m_hote.deplacerBandeau(pas, 0); break;
    case ActionLecteur::BandeauHaut: m_hote.deplacerBandeau(0, -pas); break;
    case ActionLecteur::BandeauBas: m_hote.deplacerBandeau(0, pas); break;
    default: break;
    }
    // The position is noted after every key in move mode, including unmapped keys and the key that
    // ends the mode.
    m_hote.noterPositionBandeau();
}
