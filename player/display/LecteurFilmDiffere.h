#pragma once
#include "LecteurFilm.h"

class QLabel;

// The program's film control: light until it is used. It keeps the options,
// the automatic size and its geometry, and makes the real player (the media
// module's, over Qt Multimedia) inside itself, covering it, when it is first
// given a film or first shown; the window's building loads nothing. When
// the module cannot be opened it stays a black area that says why, in one
// French line of plain text (the label "MediasIndisponibles"): no film
// plays, and no box holds the course.
class LecteurFilmDiffere : public LecteurFilm {
    Q_OBJECT
public:
    explicit LecteurFilmDiffere(QWidget* parent = nullptr);

    void ouvrir(const QString& cheminNatif) override;
    void arreter() override;
    void appliquer(const Options& options) override;

    // The real player once made; nullptr before, or when the module cannot
    // be opened.
    FilmMedia* reel() const { return m_reel; }

protected:
    QSize tailleNaturelle() const override;
    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    FilmMedia* fabriquer();

    Options m_options;
    FilmMedia* m_reel = nullptr;
    QLabel* m_indisponible = nullptr; // made when the module cannot be opened
};
