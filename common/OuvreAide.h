#pragma once
class QWidget;

// The "Aide" command: opens the first help file ("*.chm") of the program
// folder with the desktop's default application. Without one, the box "Le
// fichier d'aide est inexistant." titled "Fichier introuvable"; when it
// cannot be opened, the box "Impossible de lancer l'aide !".
void OuvreAide(QWidget* parent = nullptr);
