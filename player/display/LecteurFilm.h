#pragma once
#include "FilmMedia.h"

#include <QWidget>
#include <functional>

// The film player of the player's window (`Film`): plays one media file in
// the area it covers, with the bars and controls its options ask for. The
// program plays through Qt Multimedia (LecteurFilmDiffere, which opens the
// media module at the first film); tests install a recording player. Giving
// a file never waits for it to load: a file that is not a film, or cannot
// be read, plays nothing and says nothing.
//
// Automatic size: while it is on, the control takes the film's own size
// (its picture with the bars shown) as soon as that size is known, and
// tells it by tailleAjustee(); switched off, it keeps the size it has.
class LecteurFilm : public QWidget {
    Q_OBJECT
public:
    using Options = OptionsLecture;

    explicit LecteurFilm(QWidget* parent = nullptr);

    // The media file to play, a native path.
    virtual void ouvrir(const QString& cheminNatif) = 0;
    // Halts the film.
    virtual void arreter() = 0;
    virtual void appliquer(const Options& options) = 0;

    void definirTailleAuto(bool active);
    bool tailleAuto() const { return m_tailleAuto; }

    // The player the program's windows get: the one of the installed maker,
    // else the Qt Multimedia one (which loads nothing until it is used).
    using Fabrique = std::function<LecteurFilm*(QWidget* parent)>;
    static LecteurFilm* creer(QWidget* parent);
    // An empty maker goes back to the Qt Multimedia player.
    static void installerFabrique(Fabrique fabrique);

Q_SIGNALS:
    // The automatic size has just given the control the film's own size.
    void tailleAjustee();

protected:
    // The control's size for the film's own size, bars included; empty
    // while the film's size is not known.
    virtual QSize tailleNaturelle() const = 0;
    // The player calls it when the film's own size becomes known or changes.
    void tailleNaturelleChangee();

private:
    bool ajuster();
    bool m_tailleAuto = false;
};
