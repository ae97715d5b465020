#pragma once

class NavigationCours;
class QWidget;
class frmSplash;

// The player's main window as the exit that keeps the page sees it
// (SortieSauvegarde): the window to hide, the leaving screen, the
// remote-control file, the strip positions, the open course
// and whether the trainee screens are on. Implemented by FinLecteur.
class HoteSortie {
public:
    virtual ~HoteSortie() = default;
    // The window hidden on leaving.
    virtual QWidget* fenetre() = 0;
    // The leaving screen, loaded when it was not.
    virtual frmSplash* ecranDepart() = 0;
    // Deletes the remote-control file.
    virtual void EffaceTeleInst() = 0;
    // Saves the strip positions.
    virtual void EnregistrePositions() = 0;
    // The open course and where it stands.
    virtual const NavigationCours& coursOuvert() const = 0;
    // True when the trainee screens are on.
    virtual bool stagiairesAllumes() const = 0;

protected:
    HoteSortie() = default;
    HoteSortie(const HoteSortie&) = default;
    HoteSortie& operator=(const HoteSortie&) = default;
};
