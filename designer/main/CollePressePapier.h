#pragma once

class QLineEdit;
class QWidget;

// A click in the insertion box `Text2`: when the clipboard holds text, the
// author is asked "Inserer le presse papier?" over `fenetre`; on "Oui" the
// text goes into the box and the clipboard is emptied.
void CollePressePapier(QWidget* fenetre, QLineEdit* text2);
