#pragma once
#include "ActionLecteur.h"

#include <Qt>

class DeplacementsLecteur;
class HoteActions;
class NavigationCours;
struct EtatLecteur;

// What each action of a key or a mouse gesture (ActionLecteur) does, on the
// course (NavigationCours), the moves (DeplacementsLecteur), what the window
// keeps (EtatLecteur) and the window itself (HoteActions). Once the player
// has ended nothing happens; an action whose display ends the player does
// nothing after it. The keys (`touche`, by virtual-key code, see
// ClavierLecteur): out of the strip's move mode a key does its action; in
// move mode D ends it, the arrows move the strip (by the step its
// modifiers give) and, after any key, the strip's place is noted as the
// place of the layout shown. Interface thread only;
// everything given at construction outlives this object.
class ActionsLecteur {
public:
    ActionsLecteur(HoteActions& hote, DeplacementsLecteur& deplacements, NavigationCours& cours, EtatLecteur& etat);

    void agir(ActionLecteur action);
    void touche(int codeTouche, Qt::KeyboardModifiers modificateurs);

private:
    // The instruction text loaded again when it shows and the player goes on.
    void rechargerTexte();

    HoteActions& m_hote;
    DeplacementsLecteur& m_deplacements;
    NavigationCours& m_cours;
    EtatLecteur& m_etat;
};
