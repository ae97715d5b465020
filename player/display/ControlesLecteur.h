#pragma once
#include <QCursor>
#include <QPixmap>
#include <array>

class AideClavier;
class BandeauLecteur;
class GestesSouris;
class IndicateurTiming;
class LecteurFilm;
class OptionsFilm;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class RecherchePage;
class SecondeVue;
class TexteInstructeur;

// The controls of the player's main window, under the names the player
// knows them by (a control's name is also its object name; F and the
// controls on it belong to the strip, see BandeauLecteur), and the pieces
// that own their controls on the window. Filled once by ConstructionLecteur
// from the window's constructor; the controls are children of the window
// and owned by it. The player's pieces beside the window read the ones
// they show.
struct ControlesLecteur {
    QLabel* Vue = nullptr;
    QLabel* SENSE = nullptr;
    IndicateurTiming* PTiming = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Istag = nullptr;
    QLabel* Iweb = nullptr;
    QLabel* Ldeplace = nullptr;
    QGroupBox* Frame2 = nullptr;
    LecteurFilm* Film = nullptr;
    QLineEdit* Text2 = nullptr;
    QTimer* Timer1 = nullptr;
    // The announcement pictures (see IconesLecteur::ico) and the picture of
    // the text database button Command1.
    std::array<QPixmap, 8> Ico;
    QPixmap ImageCommand1;
    // The pointer pictures over the view: hidden (a dot at the centre of an
    // empty picture) and shown (the one the trainer chose).
    QCursor IconE;
    QCursor ICOFlec;
    TexteInstructeur* texteInst = nullptr;
    RecherchePage* recherche = nullptr;
    SecondeVue* deuxieme = nullptr;
    AideClavier* aide = nullptr;
    BandeauLecteur* bandeau = nullptr;
    GestesSouris* gestes = nullptr;
    OptionsFilm* optionsFilm = nullptr;
};
