#pragma once
#include "FenetreLecteur.h"
#include <QDate>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>

class QLabel;
class QTimer;
class Quitter;

// The player's small white window with its name, version and contact,
// serving the settings and exit dialog twice.
//
// Loading it hides the dialog (`dialogue`, when there is one) and turns the
// main window's Timer1 off; the version label shows "Version :" with the
// major and minor version and the date of the player's program file, and
// its timer T ticks every 80 ms.
//
// As the About box (aPropos): the timer stopped at once; a click on the
// window or a key that gives a character brings the dialog back with
// "&Revenir au programme" selected and unloads the box, as closing it by
// the window's own means does; a click on the contact's name opens a mail
// to the contact; a click on the version shows the rights notice and the
// change history.
//
// As the leaving screen (shown by the exit that keeps the page): the
// version label hidden; at its tenth tick the player ends through
// `terminer` (Terminer). It answers no click and no key: by then the
// settings are saved and the player is on its way out. When something could
// not be kept, signalerEchecs shows why in red over the window (`Lechec`)
// and the end comes at the fiftieth tick instead, so that it can be read.
class frmSplash : public FenetreLecteur {
    Q_OBJECT
public:
    frmSplash(HoteFenetres& principale, Quitter* dialogue, std::function<void()> terminer);
    // Shows the window as the About box, its timer stopped.
    void aPropos();
    bool estAPropos() const { return m_aPropos; }

    QLabel* Image1 = nullptr;
    // Label2(0): the contact; (1) the department; (2), (3) the invitation
    // to write; (4) the program's name.
    std::array<QLabel*, 5> Label2{};
    QLabel* Lversion = nullptr;
    QLabel* Lechec = nullptr;
    QTimer* T = nullptr;
    // The leaving screen: says what could not be kept (one sentence each)
    // and holds the end longer.
    void signalerEchecs(const QStringList& echecs);
    // The tick at which the leaving screen ends the player.
    int ticFinal() const { return m_ticFinal; }
    int tics() const { return m_tics; }

    // "Version :M.m (DD/MM/YY)." for a program file dated `date`.
    static QString texteVersion(const QDate& date);
    // The mail to the contact: "mailto:" address, subject " Diapolaris Version :M.m".
    static QString adresseContact();
    // The date of the player's program file.
    static QDate dateProgramme();

protected:
    void reject() override {}
    void dechargement() override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void T_Timer();
    void RetourQuitter();
    void Lversion_Click();
    int m_tics = 0;
    int m_ticFinal = 10;
    bool m_aPropos = false;
    QPointer<Quitter> m_dialogue;
    std::function<void()> m_terminer;
};
