#pragma once
#include "LecteurFilm.h"

class MonLatte;

// The film options frame `Frame2` ("Films") of the player's window: how
// films play (the check boxes `ChFilm` 0 to 5) and at which size (the
// option buttons `Optaille` 0 to 3), kept in the player's settings section
// "Video". A check box acts on the film player at once and is saved by
// "&Enregistrer" (`Command8`) only, as "Config 0" to "Config 5" = "Valid" or
// "InValid"; a size is applied and saved at once as `Taille` "0" to "3".
namespace OptionsFilm {
// Builds the frame's controls and connects them to the window's handlers.
void construire(MonLatte& m);
// Start-up: the stored check boxes ("Valid" checks, "InValid" unchecks,
// anything else leaves the design state) and the stored size (a missing or
// unusable one leaves "Taille réelle").
void restaurer(MonLatte& m);
// The play options the check boxes stand for.
LecteurFilm::Options options(const MonLatte& m);
// The first size option selected, -1 when none is.
int tailleChoisie(const MonLatte& m);
// A size chosen: the film player takes it and it is saved.
void choisirTaille(MonLatte& m, int option);
// "&Enregistrer": the check boxes saved, the frame hidden.
void enregistrer(MonLatte& m);
// The film player took the film's own size: centred again when the size
// chosen is the film's own.
void tailleAjustee(MonLatte& m);
}
