#pragma once
#include "ActionLecteur.h"

#include <Qt>

// The player's mouse map: what a press, a click or a double click does on
// each place of the main window that answers the mouse.
//
// The gestures are those the window's handlers know (see GestesSouris): a
// press of any button; a click, the left button pressed and released on the
// same place; a double click, the second press of a quick double click,
// which comes instead of a press and is followed by no click. So quick
// presses on the view keep moving the way the first one went, a double
// click on Plus moves three entries forward (its first click already moved
// one), and the second press of a double click on SENSE, which has no
// double click of its own, is lost.
enum class CibleSouris {
    Vue,      // the current view
    Fond,     // the window's background, where no control lies
    SENSE,    // the band along the bottom of the screen
    Bandeau,  // the strip's background, between its buttons
    Help,
    Debut,
    MMoins,
    Moins,
    Page,
    Plus,
    PPlus,
    Dern,
    Curseur,
    Retour,
    Charge,
    Montre,
    Quite,
    Label3,   // the hot spot in the top left corner
};

enum class GesteSouris { Appui, Clic, DoubleClic };

namespace SourisLecteur {
// The action of a gesture with a button on a place; Aucune when none.
ActionLecteur action(CibleSouris cible, GesteSouris geste, Qt::MouseButton bouton);
}
