#pragma once

class MonLatte;

// Checks the four break hours of the player's section "Pauses" ("Matin",
// "soir", "depart", "dejeuner"): when all are numbers nothing more happens.
// Otherwise the section is replaced by the defaults (9,5 - 11,25 - 14,5 -
// 16,25), which the main window takes, and each break already past is
// marked done. Runs first at start-up; nothing is shown.
void InitPauses(MonLatte& principale);

// Whether the time of day is past an hour given in decimal hours, compared
// as fractions of a day in single precision (the breaks' rule).
bool HeurePassee(float heure);
