#pragma once
#include <QString>

class QWidget;

// The "Aide" command: opens the first help file ("*.chm") of the program
// folder with the desktop's default application. Without one, the box "Le
// fichier d'aide est inexistant." titled "Fichier introuvable"; when it
// cannot be opened, the box "Impossible de lancer l'aide !". Answers the
// name of the help file opened, empty when none was.
QString OuvreAide(QWidget* parent = nullptr);
