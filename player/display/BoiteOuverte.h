#pragma once

class QWidget;

// The box the player has open over its main window: a window of its own
// with a title bar (settings, timing, About, messages, file choices) or a
// modal one (the page keypad), shown. While one is open the keyboard is
// the box's: a key that reaches the main window meanwhile (the window
// manager gave it back the keyboard, after an iconify for instance) is
// not the course's, and goes back to the box. The break screen, the clock
// and the preview grid, borderless and not modal, are no boxes. Interface
// thread only.
namespace BoiteOuverte {
// The open box, the modal one first; none when no box is open.
QWidget* de(const QWidget* principale);
// Brings the open box to the front with the keyboard; false, and nothing
// done, when no box is open.
bool rendreClavier(const QWidget* principale);
}
