#pragma once
#include "EtiquetteAjustee.h"
#include "ExecuteLigne.h"

#include <functional>

class ListeFichiers;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class VoletFichiers;

// The four columns across the top of the designer's main window, as they
// are built: the course-file lists `Frame1` ("Fichier Vuzaz": drive, folder
// and file lists, the open file's name and date, "Nouveau", "Déverrouille",
// "< Supprimer"); the available views `File2` (light green) with the view's
// boxes `Text2` and `Text4`, "RENOMMER" and "Supprimer >"; "&Insere ici
// --->" with the preview of the sequence `Prev(0..2)` and the position
// "X / 0"; the course list `List1` (light yellow) with the line box `Text1`,
// the line's tools (OutilsLigne), "Renomme" and "&Retire". It builds the
// controls and shows the position; the window wires them and keeps them in
// this structure.
struct ColonnesCours {
    VoletFichiers* volet1 = nullptr;
    ListeFichiers* file1 = nullptr;
    QGroupBox* frame1 = nullptr;
    EtiquetteAjustee* label11 = nullptr; // the course file's name, whole in a smaller type when long
    QLabel* label10 = nullptr;
    QPushButton *cre = nullptr, *deblok = nullptr, *command1 = nullptr;
    ListeFichiers* file2 = nullptr;
    QLineEdit *text2 = nullptr, *text4 = nullptr;
    QPushButton *renImage = nullptr, *supressionImage = nullptr, *inser = nullptr;
    QLabel* prev[3] = {nullptr, nullptr, nullptr};
    QLabel *label14 = nullptr, *label1 = nullptr, *line2 = nullptr, *label2 = nullptr;
    QListWidget* list1 = nullptr;
    // The available views' and the insertion's columns, each a widget of its own.
    QWidget *colonneVues = nullptr, *colonneInser = nullptr;
    QLineEdit* text1 = nullptr;
    QPushButton *renom = nullptr, *supp = nullptr;

    // Builds the columns into `haut`. `principale` (the main window) owns
    // the file lists' model and the line's tools; `contexte` gives what
    // "E&xecute" needs at each click.
    void construire(QHBoxLayout* haut, QWidget* principale, std::function<ContexteLigne()> contexte);
    // Shows the position "n / total" of the selected line (`selection`
    // from 0, "X" when none is selected).
    void montrePosition(int selection, int total);
};
