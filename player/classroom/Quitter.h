#pragma once
#include "FenetreLecteur.h"
#include <array>
#include <functional>

class EditeurPauses;
class HoteQuitter;
class HoteStagiaires;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class ZoneStagiaires;

// The settings and exit dialog "Configuration, Sortie...": the player's
// classroom options and its two ways out. "Go..." (Command1) applies the
// focus, web and sound options and then, with "Quitter en &Conservant la
// page en memoire." chosen, runs the exit that keeps the page (`sortie`,
// SortieSauvegarde), otherwise goes back to the course. Leaving while
// keeping the page is only offered while a course is open.
//
// Around them: the photos option and the day's switch of the break
// reminders (both at once), the pointer over the view (eleven pictures,
// the choice kept while the program runs), the network block and the
// choice of the remote-control file (which turns the link on again), the
// web site's address, the timing follow-up dialog, the About box
// (frmSplash) and the trainee-screen area (ZoneStagiaires). Any change
// selects "&Revenir au programme" and gives "Go..." the focus.
//
// The opener stops the main window's Timer1; unloading, or "Go...", starts
// it again. A remote-control file outside every drive, or in a folder that
// takes no writing, is refused with a message, and a cancelled choice keeps
// the file in use. No box of the dialog shows a password.
//
// The panel Frame3 (a white panel with a trainee-screen picture, crossed
// out in red by Line1 and Line2) waits out of sight at left 10000 twips for
// the main window's key S, which sets it and the switch Check2 itself.
class Quitter : public FenetreLecteur {
    Q_OBJECT
public:
    using Sortie = std::function<void(Quitter& dialogue)>;
    Quitter(HoteFenetres& principale, HoteQuitter& hote, HoteStagiaires& stagiaires, Sortie sortie);
    // Shows the dialog, not modal, with the focus on "Go...".
    void montrer();
    // "&Revenir au programme" selected, "Go..." focused.
    void revenir();

    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* Check4 = nullptr;
    QPushButton* Command7 = nullptr;
    QCheckBox* Photo = nullptr;
    QCheckBox* Check1 = nullptr;
    // The break-hours editor (Command2 "Heures de pauses").
    EditeurPauses* Frame1 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check5 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* CReseau = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* AP = nullptr;
    QLabel* Label1_0 = nullptr;
    // Curseur(0) shows the pointer in use; 1 to 11 the pointers offered.
    std::array<QLabel*, 12> Curseur{};
    std::array<QFrame*, 2> Shape1{};
    ZoneStagiaires* zoneStagiaires = nullptr;
    // The switch of the trainee-screen area.
    QCheckBox* Check2 = nullptr;
    QFrame* Frame3 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Line1 = nullptr;
    QLabel* Line2 = nullptr;

    void Command1_Click();
    void Check1_MouseDown();
    void Command4_Click();
    void Command7_Click();
    void AP_Click();
    void ChangeCurseur();

protected:
    // Esc goes back to the course, as "&Revenir au programme" then "Go..." do.
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void construireFrame3();
    // The break-hours editor.
    void ouvrirEditeurPauses();

    HoteQuitter& m_hote;
    Sortie m_sortie;
};
