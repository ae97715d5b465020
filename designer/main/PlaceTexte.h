#pragma once
#include <QString>

class QWidget;

// Will place the view-text editor, its toolbar and save buttons for the
// normal or the large-text layout; does nothing yet.
void PlaceTexte(QWidget* fenetre, bool grand);
