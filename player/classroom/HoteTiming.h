#pragma once
#include <QString>

// The player's window as the timing indicator's refresh sees it (MajTiming):
// the chapter code of the course shown and of the course the timing follows,
// and the end of the follow-up. Implemented by MonLatte, and by test hosts.
class HoteTiming {
public:
    virtual ~HoteTiming() = default;
    // The ATA code of the course shown (Ata).
    virtual QString ataAffiche() const = 0;
    // The ATA code of the course the timing follows (AtAST).
    virtual QString ataSuivi() const = 0;
    // The follow-up stops: the indicator hidden, the follow-up off, its
    // dialog unloaded.
    virtual void arreterSuiviTiming() = 0;

protected:
    HoteTiming() = default;
    HoteTiming(const HoteTiming&) = default;
    HoteTiming& operator=(const HoteTiming&) = default;
};
