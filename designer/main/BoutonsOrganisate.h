#pragma once

class CadrePlus;
class Organisate;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// The program's buttons at the top right of the designer's main window, as
// they are built, in two columns: "Sauve", "Listes", "Vuzaz", "Test", the
// base button `Command17` (bold, with the picture of its drive) and its
// stamp `LabMAJ`, "Base de donnée", "Texte", "Capture", "Info bulle",
// "&Quitter", "FTP:", the switch of the rarely used buttons' frame
// (CadrePlus, made here over the central widget), "A propos", the help; then
// one row for the player's folder, the text base upload, the server
// picture, "Notes" and "Reset". The three drive pictures `Image4`, `Image3`
// and `Image2` stay hidden. It only builds the controls; the window wires
// them and keeps them in this structure.
struct BoutonsOrganisate {
    QPushButton *enr = nullptr, *command2 = nullptr, *prog = nullptr, *btTest = nullptr, *command17 = nullptr,
                *command20 = nullptr, *cTexte = nullptr, *bCapture = nullptr, *q = nullptr, *command4 = nullptr,
                *ap = nullptr, *command5 = nullptr, *command21 = nullptr, *command24 = nullptr, *comNotes = nullptr,
                *command3 = nullptr;
    // The launchers of the rarely used buttons' frame that wait for a course.
    QPushButton *command16 = nullptr, *command13 = nullptr, *cLivreDuMaitre = nullptr;
    QLabel *labMAJ = nullptr, *image4 = nullptr, *image3 = nullptr, *image2 = nullptr;
    QCheckBox* check1 = nullptr;
    CadrePlus* plus = nullptr;

    // Builds the buttons; `centre` is the window's central widget, which
    // holds the hidden pictures and the rarely used buttons' frame.
    QGridLayout* construire(Organisate* principale, QWidget* centre);
};
