#pragma once

class QWidget;

// The player's window as the keyboard reminder sees it: its parent (whose
// image is printed with the reminder), the strip's tooltip and the film
// player to hide, and the keyboard handed back. Implemented by
// AffichageLecteur.
class HoteAide {
public:
    virtual ~HoteAide() = default;
    virtual QWidget* fenetre() = 0;
    // The strip's own tooltip FraTTT hidden.
    virtual void cacherBulle() = 0;
    // The film player hidden (the film is not shown again afterwards).
    virtual void cacherFilm() = 0;
    virtual void rendreClavier() = 0;

protected:
    HoteAide() = default;
    HoteAide(const HoteAide&) = default;
    HoteAide& operator=(const HoteAide&) = default;
};
