#pragma once
#include <QString>

class QSize;
class QWidget;

// The player's main window as its start-up (DemarrageLecteur) sees it: the
// taskbar, the places of its controls on the screen, the window shown, its
// housekeeping tick, the course opened, its caption, the pointer over the
// view and the strip. Implemented by MonLatte, and by test hosts.
class HoteDemarrage {
public:
    virtual ~HoteDemarrage() = default;
    // The parent of the start-up's messages.
    virtual QWidget* fenetre() = 0;
    // True once the player is ending.
    virtual bool termine() const = 0;
    // The taskbar hidden for the time the player runs.
    virtual void cacherBarre() = 0;
    // The window and its controls placed on a screen of that size (twips),
    // the strip's two places and the film options as the settings say.
    virtual void placerControles(const QSize& ecranTwips) = 0;
    // The window shown over the whole screen (on the projector's monitor).
    virtual void montrerPleinEcran() = 0;
    // The housekeeping tick started.
    virtual void relancerMenage() = 0;
    // A course opened: `ligneCommande` (empty: none named), else the last
    // one or the one chosen; with none the player ends.
    virtual void ouvrirCours(const QString& ligneCommande) = 0;
    // The program's name as the window's caption.
    virtual void retablirTitre() = 0;
    // The pointer over the view hidden (or shown) and the strip in its full
    // or reduced layout.
    virtual void basculerCurseur() = 0;
    virtual void afficherMenu(bool complet) = 0;

protected:
    HoteDemarrage() = default;
    HoteDemarrage(const HoteDemarrage&) = default;
    HoteDemarrage& operator=(const HoteDemarrage&) = default;
};
