/*
 * Adapts the player's display and window list to HoteAnnoncePause, so AnnoncePause drives the
 * announcement through this object. annoncer and fermer serve the player's own moves.
 */
#include "PausesLecteur.h"
#include "AffichageLecteur.h"
#include "AnnoncePause.h"
#include "FenetresLecteur.h"
#include "Pause.h"

PausesLecteur::PausesLecteur(AffichageLecteur& affichage, FenetresLecteur& fenetres)
    : m_affichage(affichage)
    , m_fenetres(fenetres)
{
}

void PausesLecteur::annoncer()
{
    AnnoncePause(*this);
}

void PausesLecteur::fermer()
{
    FenetresLecteur::Decharge(m_fenetres.fenetre<Pause>());
}

void PausesLecteur::ecrireTelecommande()
{
    m_affichage.EcritTeleInst();
}

void PausesLecteur::effacerCadres()
{
    m_affichage.effacerCadres();
}

const ReglagesVuzaz& PausesLecteur::reglages() const
{
    return m_affichage.reglages();
}

void PausesLecteur::pointeurOccupe(bool occupe)
{
    m_affichage.pointeurOccupe(occupe);
}

void PausesLecteur::montrerEcranPause()
{
    m_fenetres.charger<Pause>()->montrer();
}
