#pragma once
#include <QString>

class QWidget;

// The player's window as every display module sees it: where boxes go, the
// end of the player, the busy pointer, the photo option and the page label.
// Implemented by AffichageLecteur, and by test hosts.
class HoteAffichage {
public:
    virtual ~HoteAffichage() = default;
    // The window the display belongs to: the parent of the boxes it shows.
    // When it is destroyed, the host is gone with it.
    virtual QWidget* fenetre() = 0;
    // True once the player has ended.
    virtual bool termine() const = 0;
    virtual void pointeurOccupe(bool occupe) = 0;
    // The photo option (AfPhoto): off, photos, documents and programs are not shown.
    virtual bool photosAffichees() const = 0;
    // The page label of the strip.
    virtual void etiquetterPage(const QString& page) = 0;

protected:
    HoteAffichage() = default;
    HoteAffichage(const HoteAffichage&) = default;
    HoteAffichage& operator=(const HoteAffichage&) = default;
};
