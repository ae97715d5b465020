#pragma once

class QWidget;

// Switches the display to a resolution for the session (through the
// current ModeAffichage) and tells the author how it went: nothing when it
// worked, the restart question when the mode would need one (the machine is
// never restarted: the answer changes nothing), the "Erreur" box when the
// display refuses the mode. The window does not wait for the display: the
// answer, and its box, come later from the event loop (not at all when
// `parent` was closed meanwhile).
void ChangeAffichage(int& largeur, int& hauteur, int& bits, QWidget* parent = nullptr);
// 1024 by 768 at the display's current colour depth.
void Passe1024x768(QWidget* parent = nullptr);
