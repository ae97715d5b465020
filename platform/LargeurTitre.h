#pragma once
#include <QString>

class QDialog;

// The width a box needs for its whole title in the title bar: the title in
// the bold face window managers draw it with, plus the room of the bar's
// icon and buttons, never more than the screen's width allows. `appliquer`
// widens a message box or an input box to it (their own size follows only
// their text and field); a box already wider is left as it is.
namespace LargeurTitre {
int minimum(const QString& titre);
void appliquer(QDialog* boite);
}
