#pragma once

class QWidget;

// Brings a window to the front and gives it the keyboard, as far as the
// desktop lets a program do so (best effort: a window manager may refuse,
// and a platform with no windows on screen, such as the tests' offscreen
// one, has no stacking order to change).
namespace PremierPlan {
void amener(QWidget* fenetre);
}
