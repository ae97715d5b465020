#pragma once

class QWidget;

// Key B: starts the instructor's console, the first program of the player's
// folder whose name matches "inst*.exe" (in any case); with none, the box
// "Programme Instructeur non trouvé". The player goes on in both cases.
// `fenetre`: the parent of the box.
void LanceInstructeur(QWidget& fenetre);
