#pragma once
#include <QString>

class ListeFichiers;
class QLineEdit;
class QWidget;

// The two buttons under the available views that act on the view files
// on disk, with the questions they put to the author over `fenetre`:
// - renaming the file chosen in `file2` (of the course's views folder
//   `dossierVues`, Windows form) to the name typed in `text4`
//   (RenommageVue; the question "Ce fichier existe, voulez vous le
//   remplacer ?" when the name is taken, a beep when refused); the list is
//   read again and the box emptied when the file was renamed or kept;
// - sending the chosen file to the wastebasket.
// Neither acts while the list is hidden (its column covered, the window
// hidden by a tool).
namespace FichiersVuesDisque {

void renommer(QWidget* fenetre, const QString& dossierVues, ListeFichiers* file2, QLineEdit* text4);
void supprimer(QWidget* fenetre, ListeFichiers* file2);

}
