#pragma once
#include "HoteAnnoncePause.h"

class AffichageLecteur;
class FenetresLecteur;

// The breaks as the player's moves meet them: a break due is announced
// (AnnoncePause: the remote-control file written again, the strip's
// borders cleared, the sound, the break screen Pause shown) and the break
// screen closed when the course goes on. The announcement sees it as its
// HoteAnnoncePause. Interface thread only; what is given at construction
// outlives this object.
class PausesLecteur : public HoteAnnoncePause {
public:
    PausesLecteur(AffichageLecteur& affichage, FenetresLecteur& fenetres);

    void annoncer();
    void fermer();

    // HoteAnnoncePause.
    void ecrireTelecommande() override;
    void effacerCadres() override;
    const ReglagesVuzaz& reglages() const override;
    void pointeurOccupe(bool occupe) override;
    void montrerEcranPause() override;

private:
    AffichageLecteur& m_affichage;
    FenetresLecteur& m_fenetres;
};
