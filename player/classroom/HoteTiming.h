#pragma once
#include <QIcon>
#include <QString>

struct EtatTiming;
class IndicateurTiming;

// The player's window as its timing follow-up sees it (MajTiming, the
// dialog Config, the durations window Timing): the course shown and the
// chapter followed, the follow-up values, the indicator PTiming, and the
// two timing windows it loads. Implemented by TimingLecteur, and by test
// hosts.
class HoteTiming {
public:
    virtual ~HoteTiming() = default;
    // The ATA code of the course shown (Ata).
    virtual QString ataAffiche() const = 0;
    // The ATA code of the course the timing follows (AtAST).
    virtual QString ataSuivi() const = 0;
    // Number of entries of the course shown (Vues) and current one (Etap).
    virtual int vuesCours() const = 0;
    virtual int etapeCours() const = 0;
    // The follow-up values, kept for the player's whole run.
    virtual EtatTiming& etatTiming() = 0;
    // The indicator PTiming with its disc Rond.
    virtual IndicateurTiming& indicateurTiming() = 0;
    // The follow-up runs on chapter `ata` (AtAST, SuiviTiming), its
    // estimated end shown as the tooltip of Label3.
    virtual void marquerSuiviTiming(const QString& ata, const QString& finEstimee) = 0;
    // The follow-up stops: the indicator hidden, the follow-up off, its
    // dialog unloaded.
    virtual void arreterSuiviTiming() = 0;
    // The picture the window keeps as the pointer of Label3.
    virtual QIcon imageLabel3() const = 0;
    // The durations window, and the follow-up dialog, loaded when they are
    // not and shown modal.
    virtual void ouvrirDurees() = 0;
    virtual void ouvrirSuiviTiming() = 0;

protected:
    HoteTiming() = default;
    HoteTiming(const HoteTiming&) = default;
    HoteTiming& operator=(const HoteTiming&) = default;
};
