#pragma once

class Pauses;

// Checks the four break hours of the player's section "Pauses" ("Matin",
// "soir", "depart", "dejeuner"): when all hold hours (ReglagesPauses::lire)
// nothing more happens.
// Otherwise the section is replaced by the defaults (9,5 - 11,25 - 14,5 -
// 16,25), which the breaks take, and each break already past is marked
// done. Runs first at start-up; nothing is shown.
void InitPauses(Pauses& pauses);
