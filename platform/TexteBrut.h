#pragma once
#include <QString>

class QWidget;

// Texts that come from outside (course entries, lines of the files the
// programs exchange, file, folder and server names) are shown as they are:
// a text beginning with "<" is never read as markup (a picture to load, a
// link, a table). Qt reads a label's or a tooltip's text as markup when it
// looks like some.
namespace TexteBrut {
// Every label of `fenetre`, the window itself included, shows its text as
// plain text, now and whatever it is given later. Windows call it once
// they have built their controls.
void etiquettes(QWidget* fenetre);
// The text of a tooltip that shows `texte` as it is.
QString bulle(const QString& texte);
}
