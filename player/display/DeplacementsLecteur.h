#pragma once
#include "NavigationCours.h"

class HoteDeplacements;
class Pauses;

// The moves the trainer asks for, on the course (NavigationCours, which
// keeps them inside the course) and the breaks (Pauses), shown through the
// window (HoteDeplacements). Once the player has ended nothing moves.
// - Next entry: a border on Plus; a break that is due is announced instead
//   of the move (its code kept as the reason); an announced break's screen
//   closes; then the move. Previous entry: a border on Moins, then the
//   move. For both, a move that changes nothing (an end of the course) only
//   takes the borders off; one that does shows the entry with the strip
//   folded, then takes the borders off.
// - Two forward, two back: the entry shown, the strip as it is; the keys
//   go back to the window when an end held the move back (and, backwards,
//   when the first entry is reached).
// - First entry: displayed with nothing else. Last entry: the page saved
//   first, then the last entry (the one before a next course) displayed.
class DeplacementsLecteur {
public:
    DeplacementsLecteur(HoteDeplacements& hote, NavigationCours& cours, Pauses& pauses);

    void suivante();
    void precedente();
    void plusDeux();
    void moinsDeux();
    void premiere();
    // False when no entry was shown (no course, or the player has ended).
    bool derniere();

private:
    void deplacer(NavigationCours::Mouvement mouvement);

    HoteDeplacements& m_hote;
    NavigationCours& m_cours;
    Pauses& m_pauses;
};
