#pragma once
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

// How films play, as the film options set them.
struct OptionsLecture {
    bool lectureAutomatique = true; // starts as soon as a file is given
    bool barreDefilement = true;    // the position bar
    bool informations = false;      // the information display
    bool reglageVolume = false;     // the volume control
    bool controles = true;          // the control buttons
    bool enBoucle = false;          // played without end, else once
    bool operator==(const OptionsLecture&) const = default;
};

// The film player over Qt Multimedia as the media module makes it for the
// film control (LecteurFilm, which holds it and gives it its own geometry):
// a widget, with its picture, bars and buttons. Header only, so that the
// module needs nothing of the programs. The widget belongs to the parent it
// was made in; deleting the widget deletes the player.
class FilmMedia {
public:
    virtual ~FilmMedia() = default;
    virtual QWidget* widget() = 0;
    // The media file to play, a native path.
    virtual void ouvrir(const QString& cheminNatif) = 0;
    virtual void arreter() = 0;
    virtual void appliquer(const OptionsLecture& options) = 0;
    // The size for the film's own size, bars included; empty while the
    // film's size is not known.
    virtual QSize tailleNaturelle() const = 0;
};

// The module's maker (ModuleMedias::nomFilm): the player inside `parent`,
// which calls `tailleChangee` on the window's thread whenever its
// tailleNaturelle() may have changed.
using FabriqueFilmMedia = FilmMedia* (*)(QWidget* parent, const std::function<void()>& tailleChangee);
