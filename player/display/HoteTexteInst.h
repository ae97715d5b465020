#pragma once
#include "HoteAffichage.h"
#include "RequeteTexte.h"

// The player's window as the instruction-text panel sees it: the view on
// show (its ATA code and entry), the display of the current entry, and the
// keyboard handed back to the window. Implemented by AffichageLecteur, and
// by test hosts.
class HoteTexteInst : public virtual HoteAffichage {
public:
    // The chapter and the entry of the current view (the chapter empty when
    // the course's views folder gives none).
    virtual RequeteTexte vueCourante() const = 0;
    // Shows the current entry (Affichage).
    virtual void afficher() = 0;
    // The keys to the window's off-screen box.
    virtual void rendreClavier() = 0;
};
