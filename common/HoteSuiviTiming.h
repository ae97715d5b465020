#pragma once
#include <QString>

struct EtatTiming;

// The program window as the timing follow-up dialog (PanneauSuiviTiming)
// sees it: the course it follows, the store of its durations, the shared
// follow-up values, and what starts and stops the follow-up on its own
// display (the player's indicator, the console's gauge). Implemented by
// each program's timing adapter, and by test hosts; the durations window
// sees the narrower HoteDurees.
class HoteSuiviTiming {
public:
    virtual ~HoteSuiviTiming() = default;

    // The course followed: chapter code, number of entries, current entry
    // from 0.
    virtual QString ata() const = 0;
    virtual int vues() const = 0;
    virtual int etape() const = 0;
    // The application whose settings section "Config" holds the durations.
    virtual QString applicationDurees() const = 0;
    // The follow-up values, kept by the program for its whole run.
    virtual EtatTiming& etatTiming() = 0;

    // The follow-up starts from etatTiming(): the program's display shows
    // it. False when it cannot start; the dialog then stops it.
    virtual bool demarrerSuivi() = 0;
    // The follow-up stops and its display is hidden.
    virtual void arreterSuivi() = 0;
    // The durations window is shown (the dialog has closed itself).
    virtual void ouvrirDurees() = 0;
    // "Reset" of the console's follow-up dialog: the follow-up stops and
    // the dialog closes; when there was time left to follow, the dialog is
    // loaded anew without showing, for the current position, and the
    // follow-up starts again with the theoretical time per view. Programs
    // whose dialog has no "Reset" keep this empty.
    virtual void reinitialiserSuivi() {}

protected:
    HoteSuiviTiming() = default;
    HoteSuiviTiming(const HoteSuiviTiming&) = default;
    HoteSuiviTiming& operator=(const HoteSuiviTiming&) = default;
};
