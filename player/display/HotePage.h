#pragma once
#include "HoteImage.h"

class HoteFenetres;
class NavigationCours;
class QLabel;
class QString;
class QWidget;

// The player's window as the page search and the second view see it: what
// the display of views sees (HoteImage), and the course and where it
// stands, the display of the current entry, the strip (its layout, its
// next and previous pictures, its counters and page label), the keypad's
// host and the place where the open keypad is known. Implemented by
// AffichageLecteur, and by test hosts.
class HotePage : public virtual HoteImage {
public:
    virtual NavigationCours& navigation() = 0;
    // Shows the current entry (Affichage).
    virtual void afficher() = 0;
    // The strip in its full (true) or reduced layout.
    virtual void afficherMenu(bool complet) = 0;
    // The next-entry announcement, which gives Plus and Moins their pictures.
    virtual void annoncerSuivante() = 0;
    // Plus and Moins without their pictures.
    virtual void effacerAnnonce() = 0;
    // The strip's pictures back to rest, its tooltip hidden (RetablitIcones 0).
    virtual void retablirIcones() = 0;
    // The position counters Label1 and Label2.
    virtual void compteurs(const QString& courant, const QString& total) = 0;
    // The page label of the strip.
    virtual QLabel& page() = 0;
    // The main window as the keypad sees it.
    virtual HoteFenetres& fenetres() = 0;
    // The keypad open now (unloaded when the player ends).
    virtual void retenirPave(QWidget* pave) = 0;
};
