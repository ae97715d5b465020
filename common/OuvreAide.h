#pragma once
#include <QString>

class QWidget;

// The "Aide" command of the three programs: opens the help of `programme`
// ("Duzovodoridu", "Vuzaz", "Instructeur"), the HTML file that FichierAide
// finds in the program folder, with the desktop's viewer. Without one, or
// when it cannot be read or is no HTML document, the box "Le fichier
// d'aide est inexistant." titled "Fichier introuvable"; when no viewer can
// be started, at once or once the desktop's opener gives up, the box
// "Impossible de lancer l'aide !" naming the file. Answers the name of the
// help file handed to the viewer, empty when none was.
QString OuvreAide(const QString& programme, QWidget* parent = nullptr);
