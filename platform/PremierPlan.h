#pragma once

class QWidget;

// Brings a window to the front and gives it the keyboard, as far as the
// desktop lets a program do so (best effort: a window manager may refuse,
// and a platform with no windows on screen, such as the tests' offscreen
// one, has no stacking order to change).
namespace PremierPlan {
void amener(QWidget* fenetre);
// The same for a window whose keyboard another program's window took
// meanwhile: on X11 the focus request also goes stamped with the server's
// current time, since one stamped with the program's last event (older
// than the other program's focus change) is ignored by the server.
void reprendre(QWidget* fenetre);
}
