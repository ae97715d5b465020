/*
 * Carries out the trainer's moves. Each method first does nothing once the player has ended, then
 * asks NavigationCours for the move, and from the Arrivee it returns picks what the window shows
 * and whether the borders come off or the keys go back. Next and previous share deplacer for the
 * move itself.
 */
#include "DeplacementsLecteur.h"
#include "HoteDeplacements.h"
#include "Pauses.h"

using Mouvement = NavigationCours::Mouvement;

DeplacementsLecteur::DeplacementsLecteur(HoteDeplacements& hote, NavigationCours& cours, Pauses& pauses)
    : m_hote(hote)
    , m_cours(cours)
    , m_pauses(pauses)
{
}

void DeplacementsLecteur::suivante()
{
    if (m_hote.termine())
        return;
    m_hote.encadrer(Mouvement::Suivante);
    // A non-empty due() means a break's time has come: its code becomes the reason and the move is
    // skipped, so the entry shown stays as it was.
    if (const QString due = m_pauses.due(); !due.isEmpty()) {
        m_pauses.definirRaison(due);
        m_hote.annoncerPause();
        return;
    }
    // A non-empty reason means a break was announced before; its screen closes before moving on.
    if (!m_pauses.raison().isEmpty())
        m_hote.fermerPause();
    deplacer(Mouvement::Suivante);
}

void DeplacementsLecteur::precedente()
{
    if (m_hote.termine())
        return;
    m_hote.encadrer(Mouvement::Precedente);
    deplacer(Mouvement::Precedente);
}

void DeplacementsLecteur::deplacer(Mouvement mouvement)
{
    const std::optional<NavigationCours::Arrivee> a = m_cours.deplacer(mouvement);
    // No arrival (no course) or an arrival that changed nothing: the borders set by encadrer still
    // come off.
    if (!a || !a->change) {
        m_hote.effacerCadres();
        return;
    }
    m_hote.afficherDeplacement(true);
    // Showing the entry may end the player; the borders come off only while it still runs.
    if (!m_hote.termine())
        m_hote.effacerCadres();
}

void DeplacementsLecteur::plusDeux()
{
    if (m_hote.termine())
        return;
    const std::optional<NavigationCours::Arrivee> a = m_cours.deplacer(Mouvement::PlusDeux);
    if (!a)
        return;
    if (a->butee)
        m_hote.rendreClavier();
    m_hote.afficherDeplacement(false);
}

void DeplacementsLecteur::moinsDeux()
{
    if (m_hote.termine())
        return;
    const std::optional<NavigationCours::Arrivee> a = m_cours.deplacer(Mouvement::MoinsDeux);
    if (!a)
        return;
    // On a move back, etap 0 means the first entry was reached, which hands the keys back just as
    // an end does.
    if (a->butee || a->etap == 0)
        m_hote.rendreClavier();
    m_hote.afficherDeplacement(false);
}

void DeplacementsLecteur::premiere()
{
    if (m_hote.termine() || !m_cours.deplacer(Mouvement::Premiere))
        return;
    m_hote.afficher();
}

bool DeplacementsLecteur::derniere()
{
    if (m_hote.termine())
        return false;
    // Saving comes before the move, so the saved page is the one being left, not the last entry.
    m_hote.enregistrerPage();
    if (!m_cours.deplacer(Mouvement::Derniere))
        return false;
    m_hote.afficher();
    return true;
}
