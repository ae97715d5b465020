#pragma once

struct ReglagesVuzaz;

// The player's window as the announcement of a break sees it (AnnoncePause):
// the remote-control file written again, the strip's next and previous
// buttons without their borders, the options (for the sound), the busy
// pointer and the break screen. Implemented by PausesLecteur, and by test
// hosts.
class HoteAnnoncePause {
public:
    virtual ~HoteAnnoncePause() = default;
    // The remote-control file written again (when one is set and the link is on).
    virtual void ecrireTelecommande() = 0;
    // No border on the strip's next and previous buttons.
    virtual void effacerCadres() = 0;
    virtual const ReglagesVuzaz& reglages() const = 0;
    // The player's own busy pointer shown or given back.
    virtual void pointeurOccupe(bool occupe) = 0;
    // The break screen loaded and shown, not modal, in front.
    virtual void montrerEcranPause() = 0;

protected:
    HoteAnnoncePause() = default;
    HoteAnnoncePause(const HoteAnnoncePause&) = default;
    HoteAnnoncePause& operator=(const HoteAnnoncePause&) = default;
};
