#pragma once
#include <QWidget>
#include <array>
#include <functional>

class HoteQuitter;
class HoteStagiaires;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The trainee-screen area of the settings and exit dialog: the switch
// "Activer" that feeds the trainee screens or stops them, the classroom the
// commands go to, the three station commands ("BLOC", "DEBLOC", "End"), and
// behind the access code (ParametresSalle) the frame of the classroom and
// FTP settings, whose OK also creates the classroom folder on the course
// server.
//
// The commands go through TelecStagiaire (their uploads run on a thread of
// their own); the folder is made by the server worker (EchangesServeur), so
// the dialog never waits for the server. A host, login or password that
// cannot reach the server, a classroom that cannot be a folder, and a wrong
// access code get a clear message and change no setting; after three wrong
// codes the button "Configuration" stays disabled until the dialog is
// loaded again. The password is typed in masked fields only and kept through
// Secrets.
//
// `revenir` selects "&Revenir au programme" in the dialog and gives "Go..."
// the focus: it follows every change made here.
class ZoneStagiaires : public QWidget {
    Q_OBJECT
public:
    ZoneStagiaires(HoteQuitter& hote, HoteStagiaires& stagiaires, std::function<void()> revenir,
                   QWidget* parent);
    ~ZoneStagiaires() override;

    QLabel* Label1_1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LabSalle = nullptr;
    QPushButton* Ftelec = nullptr;
    std::array<QPushButton*, 3> Command8{};
    // The access-code frame.
    QFrame* FraMDP = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command5 = nullptr;
    // The classroom and FTP settings frame.
    QFrame* Frame2 = nullptr;
    std::array<QLineEdit*, 4> Text1{};
    QPushButton* Command9 = nullptr;

    // The switch: ticked (on) or not, acted upon as a release of the mouse
    // over it does (any button).
    void Check2_MouseUp();
    void Ftelec_Click();
    void Text2_Change();
    void Command5_Click();
    void Command9_Click();
    void Command8_Click(int index);

private:
    // The switch turned on; false when it could not be (a value refused).
    bool allumer();
    void eteindre();
    void envoyer(const QString& commande);
    void creerSalle();

    HoteQuitter& m_hote;
    HoteStagiaires& m_stagiaires;
    std::function<void()> m_revenir;
    int m_codesFaux = 0;
};
