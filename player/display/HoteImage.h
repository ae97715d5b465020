#pragma once
#include "HoteAffichage.h"

class DecodeurVues;
class QColor;
class QLabel;
class QString;
struct ReglagesVuzaz;

// The player's window as the display of views and photos sees it: the
// view label, the background and the counters' colour, the film to halt,
// the decoder, the views folder and options, the marks "fetched from the
// web" and "sent to the trainee screens", the strip, the keyboard focus,
// the timing indicator and the end of a display.
class HoteImage : public virtual HoteAffichage {
public:
    // The label the picture is put on.
    virtual QLabel& vue() = 0;
    // The background of the window and of the strip.
    virtual void fond(const QColor& couleur) = 0;
    virtual void couleurCompteurs(const QColor& couleur) = 0;
    // Halts a film that may still be playing and puts its player away.
    virtual void arreterFilm() = 0;
    virtual DecodeurVues& decodeurVues() = 0;
    // The views folder of the open course (Windows form).
    virtual const QString& cheminVues() const = 0;
    virtual const ReglagesVuzaz& reglages() const = 0;
    // The web address of the view last fetched from the course web site.
    virtual void definirAdresseImage(const QString& adresse) = 0;
    // The mark Iweb: the view on show came from the web site.
    virtual void marquerWeb(bool vue) = 0;
    // The window to the front and the strip redrawn.
    virtual void amenerDevant() = 0;
    // The keyboard to the window's off-screen box.
    virtual void rendreClavier() = 0;
    // The timing indicator, when shown, on the new background and refreshed.
    virtual void rafraichirTiming() = 0;
    // The view to the trainee screens when they are on; the mark Istag
    // hidden until the upload tells.
    virtual void envoyerAuxStagiaires(const QString& entree) = 0;
    // The display of a view or photo has ended, its picture shown or none
    // to show (never for a display dropped by a later one): the pictures a
    // move can reach may now be decoded ahead.
    virtual void imageAffichee() = 0;
};
