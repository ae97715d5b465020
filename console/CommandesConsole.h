#pragma once
#include <QObject>
#include <array>
#include <functional>
#include <optional>

class BarreEtapes;
class PanneauTexte;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;

// The console's command keys and small controls. A key pressed in the
// instructor text (Text1) or a next-entry box (Text2, Text3) is looked up
// in the table of commands (ToucheCommande); V switches the large and the
// small next-view frame and they stay so whatever key comes next (N brings
// the large one back, since the note pad lies in it); after any key the
// next-entry boxes are filled again; then the key goes on to the box,
// unless the command took the focus elsewhere. What a key types
// into the instructor text is undone once the key went in, wherever its
// release goes (PanneauTexte).
// The font buttons PM(0) and PM(1) (Click 5, DblClick 10 steps; keypad +
// and -) change the text's step within the sizes the panel accepts: a step
// whose text the panel refuses, or a larger step whose text would run past
// the part of the panel that the frames below leave (a scroll bar, lines
// under a frame), goes back to the one before, with a beep. A
// double click on the progress bar switches the "AE" mark; a click on the
// next entry in the small frame brings the large one back.
//
// It drives the window's controls it is given and asks the window, through
// `Actions`, for what the window does itself. Interface thread only.
class CommandesConsole : public QObject {
    Q_OBJECT
public:
    struct Controles {
        QTextEdit* text1 = nullptr;      // the instructor text
        QLineEdit* text2 = nullptr;      // the next entry in the large frame
        QLineEdit* text3 = nullptr;      // the next entry in the small frame
        QGroupBox* frame3 = nullptr;     // the large "Prochaine vue" frame
        QGroupBox* frame4 = nullptr;     // the small one
        QWidget* frame2 = nullptr;       // the diagnostics panel
        QLabel* labErr = nullptr;        // the "AE" mark on the progress bar
        BarreEtapes* picture1 = nullptr; // the progress bar
        std::array<QLabel*, 2> pm{};     // the font buttons, larger and smaller
    };
    struct Actions {
        std::function<void()> insererNote;   // "Insérer une note (N)"
        std::function<void()> ouvrirTiming;  // the click of the timing picture Image4
        std::function<void()> etapeSuivante; // manual mode's steps
        std::function<void()> etapePrecedente;
        std::function<void()> basculerManuel; // "Mode Manuel"
        std::function<void()> remplirBoites;  // the next-entry boxes from the next entry
        // The current text loaded again and fitted with the step; false
        // when the panel refused a size.
        std::function<bool()> rechargerTexte;
        std::function<bool()> fermee; // the window was unloaded
    };

    // The commands of the table, by their virtual-key codes.
    enum class Commande { Cadres, Note, Timing, PoliceMoins, PolicePlus, Suivante, Precedente, Manuel, Diagnostic };
    // The command of a key code (letters with or without the shift keys
    // give one code); no value for any other key.
    static std::optional<Commande> commande(int codeTouche);

    CommandesConsole(Controles controles, Actions actions, PanneauTexte& panneau, QObject* parent);

    // A key pressed in the instructor text or a next-entry box.
    void ToucheCommande(int codeTouche);
    // The font buttons: index 0 larger, any other smaller.
    void PM_Click(int index);
    void PM_DblClick(int index);
    // The progress bar's double click: the "AE" mark on or off.
    void Picture1_DblClick();
    // The next entry in the small frame: back to the large frame.
    void Text3_Click();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void executer(Commande commande);
    // Moves the step by `ecart` within the bounds, and back on a refusal.
    void changerPas(int ecart);

    Controles m_c;
    Actions m_a;
    PanneauTexte& m_panneau;
    // The release that follows a font button's double click is no click.
    std::array<bool, 2> m_apresDouble{};
};
