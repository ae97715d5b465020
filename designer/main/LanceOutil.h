#pragma once
#include <QString>

class QWidget;

// Opens one of the designer's tool windows named by the button that asks
// for it: "Maj", the folder update tool, and "Command4", the FTP site
// explorer, "BCapture", the screen-print capture window, "Ormo", the copy of
// views out of ORMO, "Label16" ("Configuration avancée"), the settings
// editor over the window, and the printing and preview windows and the
// printing of the course (LanceImpression).
void LanceOutil(const QString& bouton, QWidget* fenetre);
