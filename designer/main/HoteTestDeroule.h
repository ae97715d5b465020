#pragma once
#include "ErreurBase.h"

#include <QString>

class QWidget;

// What the course test needs of the window that shows the course: its lines,
// the ordinary display of one line and what failed in it, and the folders
// the lines are looked for in. The window implements it; the tests drive
// the course test through a host of their own.
class HoteTestDeroule {
public:
    // What went wrong while a line was displayed.
    struct Echecs {
        bool image = false;  // the line's picture could not be shown
        ErreurBase texte;    // the text query of the line, when one ran
    };

    virtual ~HoteTestDeroule() = default;
    virtual int nombreLignes() const = 0;
    // The text of a line of the course list; empty past the end.
    virtual QString ligne(int index) const = 0;
    // Selects the line, which runs its ordinary display, and tells what
    // failed in it, on the window's thread, one line per step of the walk.
    virtual Echecs afficher(int index) = 0;
    // The line under work, as the display put it in the editing box.
    virtual QString texteLigne() const = 0;
    // The views folder of the course and the folder of the course files.
    virtual QString dossierVues() const = 0;
    virtual QString dossierCours() const = 0;
    // The window the boxes belong to; null once it is gone.
    virtual QWidget* fenetre() const = 0;
};
