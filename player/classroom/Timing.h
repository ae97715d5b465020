#pragma once
#include "FenetreLecteur.h"
#include "SuiviTimingLecteur.h"

class HoteTiming;
class PanneauDurees;

// The player's course durations window "Timing Programme Vuzaz", shown
// modal by "Durées" of the follow-up dialog: the controls and rules of
// PanneauDurees on the player's own durations, its timing lists in the
// program folder. Loading it, and unloading it, turn the main window's
// housekeeping timer Timer1 on; "&Retour" hides it, loaded as it is, and
// shows the follow-up dialog again.
class Timing : public FenetreLecteur {
    Q_OBJECT
public:
    Timing(HoteFenetres& principale, HoteTiming& timing);

    PanneauDurees& panneau() { return *m_panneau; }

private:
    SuiviTimingLecteur m_suivi;
    PanneauDurees* m_panneau = nullptr;
};
