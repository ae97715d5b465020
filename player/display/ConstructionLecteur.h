#pragma once

class MonLatte;
class QRect;
class QSize;
class QWidget;

// Builds the controls of the player's main window (MonLatte), each under
// the object name the player knows it by: the view Vue, the second view
// and page search, the control strip F and its pictures, the tooltip band
// SENSE, the timing indicator and Label3, the marks Istag, Iweb and
// Ldeplace, the instruction text, the keyboard reminder, the film Film with
// its options Frame2 and the off-screen box Text2, the pointer pictures,
// and the places that answer the mouse (with AppuiActivant, which keeps
// the press that only brings the window back from acting), kept in the
// window's ControlesLecteur; the pieces that own controls on the window
// get the window's piece that hosts them (AffichageLecteur). The controls
// are children of the window and owned by it. `construire` runs once, from the window's
// constructor; `placerSurEcran` places them on the actual screen at start-up,
// once the settings are read.
class ConstructionLecteur {
public:
    static void construire(MonLatte& fenetre);
    // The window over the whole screen (of that size in twips), its
    // controls placed for it, the strip's two places and the film options
    // as the settings say.
    static void placerSurEcran(MonLatte& fenetre, const QSize& ecranTwips);
    // Sets a control's geometry given in twips.
    static void placer(QWidget* controle, const QRect& twips);
};
