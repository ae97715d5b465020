#pragma once
#include <QString>

// The program window as the course durations window (PanneauDurees) sees
// it: whose durations it edits, where its timing lists lie, and the way
// back to the follow-up dialog. Implemented by each program's timing
// adapter, and by test hosts.
class HoteDurees {
public:
    virtual ~HoteDurees() = default;

    // The application whose settings section "Config" holds the durations.
    virtual QString applicationDurees() const = 0;
    // The native folder the timing list dialogs start in; empty: none.
    virtual QString dossierListes() const = 0;
    // The follow-up dialog is shown again, loaded anew ("&Retour" of the
    // durations window, which has hidden itself).
    virtual void ouvrirSuivi() = 0;

protected:
    HoteDurees() = default;
    HoteDurees(const HoteDurees&) = default;
    HoteDurees& operator=(const HoteDurees&) = default;
};
