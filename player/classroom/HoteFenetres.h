#pragma once

class QWidget;

// The player's main window as its other windows see it (FenetreLecteur):
// their parent, the housekeeping timer Timer1 they stop and start again, and
// the keyboard handed back to it when they unload. Implemented by MonLatte,
// and by test hosts.
class HoteFenetres {
public:
    virtual ~HoteFenetres() = default;
    // The parent of the windows.
    virtual QWidget* fenetre() = 0;
    // Timer1 off, and on again.
    virtual void arreterMenage() = 0;
    virtual void relancerMenage() = 0;
    // The keys to the main window again, through its off-screen box.
    virtual void rendreClavier() = 0;

protected:
    HoteFenetres() = default;
    HoteFenetres(const HoteFenetres&) = default;
    HoteFenetres& operator=(const HoteFenetres&) = default;
};
