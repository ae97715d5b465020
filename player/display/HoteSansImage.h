#pragma once
#include "HoteAffichage.h"

// The player's window as the entries that show no picture see it
// (documents, programs, next course, exercises, messages, films): the dark
// screen, the strip's next and previous buttons without their borders, and
// the keyboard left to another program or a box (InhibFocus).
class HoteSansImage : public virtual HoteAffichage {
public:
    // The dark screen (and the timing indicator on it).
    virtual void fondNoir() = 0;
    // No border on the strip's next and previous buttons.
    virtual void effacerCadres() = 0;
    // The housekeeping timer no longer takes the keyboard back until the next display.
    virtual void laisserClavier() = 0;
};
