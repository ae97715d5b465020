#pragma once

class CadreProgramme;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The lower part of the designer's main window, as it is built: the views
// folder row `Label7` ("Chemin source des vues" and the folder `LabChem`),
// the picture frame `Fvue` with the picture `Vue`, its server mark `Iweb`
// and the player's finder (CadreProgramme) over it, the strip `Picture1`
// of the large picture, and beside the picture the two "Photo" buttons
// (`Command8` for the course list, `Command9` for the available views) and
// the hidden frames "Enregistrement" (`Frame2`) and "Source des vues du
// cours" (`Frame4`). The picture and the frames are placed in twips (the
// editor's layouts move them). It builds the controls and shows the photo
// buttons; the window wires them and keeps them in this structure.
struct ZoneVue {
    QWidget *label7 = nullptr, *fvue = nullptr, *picture1 = nullptr;
    QLabel *label5 = nullptr, *labChem = nullptr, *vue = nullptr, *iweb = nullptr;
    CadreProgramme* programme = nullptr;
    QPushButton *command8 = nullptr, *command9 = nullptr;
    QGroupBox *frame2 = nullptr, *frame4 = nullptr;
    QLineEdit *chem = nullptr, *text5 = nullptr;
    QPushButton *conf = nullptr, *abandon = nullptr, *command7 = nullptr, *command6 = nullptr;

    // Adds the views folder row and the room of the picture to `principal`
    // and places the rest over `centre`, the window's central widget.
    void construire(QVBoxLayout* principal, QWidget* centre);
    // For a photo, shows in front and focuses the "Photo" button of the
    // course list (`depuisListe`) or of the available views; otherwise
    // hides both.
    void montrePhoto(bool estPhoto, bool depuisListe);
};
