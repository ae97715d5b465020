#pragma once
#include <QString>

class QDialog;
class QWidget;

// The width a box needs for its whole title in the title bar, never more
// than the screen's width allows: under a window manager that tells its bar
// (BarreTitre), the title in its font beside its icon and buttons; and at
// least the title in the program's bold face beside the room of a common
// bar. `appliquer` widens a message box or an input box to it (their own
// size follows only their text and field); `elargir` widens a window laid
// out by hand, a fixed size included. A box already wider is left as it is.
namespace LargeurTitre {
int minimum(const QString& titre);
void appliquer(QDialog* boite);
void elargir(QWidget* fenetre);
}
