#pragma once
#include "FenetreLecteur.h"
#include "SuiviTimingLecteur.h"

class HoteTiming;
class PanneauSuiviTiming;
struct ReglagesVuzaz;

// The player's timing follow-up dialog "Configuration de suivi timing",
// shown modal by the key T and by "Activer le Timing": the controls and
// rules of PanneauSuiviTiming bound to the main window. While it is open
// the housekeeping timer Timer1 is off; unloading it turns Timer1 on again.
// Each showing sounds 2, refreshes the counts and recomputes from the last
// remaining time. "OK" hides it, loaded with its values.
class Config : public FenetreLecteur {
    Q_OBJECT
public:
    Config(HoteFenetres& principale, HoteTiming& timing, const ReglagesVuzaz& reglages);

    PanneauSuiviTiming& panneau() { return *m_panneau; }

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    // The dialog fits its panel: the client area of the original form,
    // down to the foot of its lowest control, with no empty band under it.
    void ajusterTaille();

    HoteTiming& m_timing;
    const ReglagesVuzaz& m_reglages;
    SuiviTimingLecteur m_suivi;
    PanneauSuiviTiming* m_panneau = nullptr;
};
