#pragma once
#include "FenetreLecteur.h"
#include <functional>

class QLabel;
class QTimer;

// The leaving screen (and About box) of the player. Stand-in until the About
// box is built: a white window whose load turns the main window's Timer1
// off and hides the settings dialog (`dialogue`, when there is one), and
// whose timer T (80 ms, 100 ms once the exit has run) ends the player
// through `terminer` (Terminer) at its tenth tick.
// As a leaving screen it answers no click and no key.
class frmSplash : public FenetreLecteur {
    Q_OBJECT
public:
    frmSplash(HoteFenetres& principale, QWidget* dialogue, std::function<void()> terminer);
    QLabel* Lversion = nullptr;
    QTimer* T = nullptr;
    int tics() const { return m_tics; }

protected:
    void reject() override {}
    void dechargement() override;

private:
    void T_Timer();
    int m_tics = 0;
    std::function<void()> m_terminer;
};
