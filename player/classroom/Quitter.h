#pragma once
#include "FenetreLecteur.h"
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
struct ReglagesVuzaz;

// The settings and exit dialog "Configuration, Sortie...". Stand-in until
// the whole dialog is built: it holds the two ways out and the three
// options that the exit keeps. Loading it fills the options from the
// player; "Go..." (Command1) applies them and, with "Quitter en &Conservant
// la page en memoire." chosen, runs the exit that keeps the page, otherwise
// goes back to the course. That choice is only offered while a course is
// open. The opener stops Timer1; unloading starts it again.
//
// `reglages`: the player's options, read at load and written by "Go...";
// `coursOuvert`: a course is open; `stagiaires`: the trainee screens are on;
// `sortie`: the exit that keeps the page (SortieSauvegarde).
//
// The trainee screens' switch Check2 ("Activer") and the panel Frame3 (a
// white panel with a trainee-screen picture, crossed out in red by Line1
// and Line2) are there for the main window's key S, which sets them itself:
// the panel waits out of sight at left 10000 twips until the key brings it
// over the dialog.
class Quitter : public FenetreLecteur {
    Q_OBJECT
public:
    using Sortie = std::function<void(Quitter& dialogue)>;
    Quitter(HoteFenetres& principale, ReglagesVuzaz& reglages, bool coursOuvert, bool stagiaires, Sortie sortie);
    // Shows the dialog, not modal, with the focus on "Go...".
    void montrer();

    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* Command1 = nullptr;
    QFrame* Frame3 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Line1 = nullptr;
    QLabel* Line2 = nullptr;

protected:
    // No way out but "Go...".
    void reject() override {}

private:
    void Command1_Click();
    ReglagesVuzaz& m_reglages;
    Sortie m_sortie;
};
