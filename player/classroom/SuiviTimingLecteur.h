#pragma once
#include "HoteDurees.h"
#include "HoteSuiviTiming.h"

class HoteFenetres;
class HoteTiming;

// The player's timing windows (the follow-up dialog Config and the
// durations window Timing) as their shared panels see them: the course shown
// by the main window, the player's own durations (its application) and
// timing lists (its program folder), the indicator PTiming that shows the
// follow-up, and the two windows that lead to each other. Holds no state:
// everything is read from the main window when asked. Interface thread only.
class SuiviTimingLecteur : public HoteSuiviTiming, public HoteDurees {
public:
    SuiviTimingLecteur(HoteFenetres& principale, HoteTiming& timing);

    QString ata() const override;
    int vues() const override;
    int etape() const override;
    QString applicationDurees() const override;
    QString dossierListes() const override;
    EtatTiming& etatTiming() override;
    // The indicator shown green on the window's background, the follow-up
    // marked on the chapter shown, Timer1 on again.
    bool demarrerSuivi() override;
    void arreterSuivi() override;
    void ouvrirDurees() override;
    void ouvrirSuivi() override;

private:
    HoteFenetres& m_principale;
    HoteTiming& m_timing;
};
