#pragma once
#include <QList>

class Organisate;
class QIcon;
class QPushButton;

// Opens the course upkeep windows from the designer's main window, which
// hides and comes back when the window closes:
// - the views-folder rewriting of course files, started in the main
//   window's course folder;
// - the renumbering tool, with `icone` as its window icon, working on the
//   main window's text database, which the main window closes meanwhile
//   (it opens it again on the active base when the tool closes); with a
//   course open, on that course's views folder and course-file folder.
void LanceRenommeLecteurs(Organisate* fenetre);
void LanceRenumeroteur(Organisate* fenetre, const QIcon& icone);

// The main window's two picture buttons that open them, "Command14" and
// "Command23", in that order, without a parent: the caller places them.
QList<QPushButton*> BoutonsEntretien(Organisate* fenetre);
