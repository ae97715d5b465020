#pragma once
#include "NavigationCours.h"

// The player's window as its moves see it (DeplacementsLecteur): the end
// already under way, the borders on the strip's next and previous buttons,
// the break announcement and screen, the entry shown after a move, the
// saved page and the keyboard. Implemented by MonLatte, and by test hosts.
class HoteDeplacements {
public:
    virtual ~HoteDeplacements() = default;
    // True once the player is ending.
    virtual bool termine() const = 0;
    // A border on the strip's button of that move: Plus for the next
    // entry, Moins for the previous one.
    virtual void encadrer(NavigationCours::Mouvement mouvement) = 0;
    // The borders off Plus and Moins.
    virtual void effacerCadres() = 0;
    // The break due (Pauses::raison) announced.
    virtual void annoncerPause() = 0;
    // The break screen closed.
    virtual void fermerPause() = 0;
    // The entry reached after a move: its name on the page label, the strip
    // folded when `replieMenu` and the full strip shows, the instruction
    // text refreshed, then the display.
    virtual void afficherDeplacement(bool replieMenu) = 0;
    // The entry reached, displayed with nothing else.
    virtual void afficher() = 0;
    // The entry shown saved in the views folder's "Last.txt".
    virtual void enregistrerPage() = 0;
    // The keys to the window again, through its off-screen box.
    virtual void rendreClavier() = 0;

protected:
    HoteDeplacements() = default;
    HoteDeplacements(const HoteDeplacements&) = default;
    HoteDeplacements& operator=(const HoteDeplacements&) = default;
};
