#pragma once
#include "FilmMedia.h"

#include <QWidget>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoWidget;

// The film player over Qt Multimedia: the picture, under it the position
// bar, then a row with the play and stop buttons, the information display
// (file name, position and length) and the volume control, each shown as
// the options say. The media player is made at the first film, so a window
// that never plays one never loads a media back end. The buttons never take the
// keyboard: the keys stay the player window's. Built into the media module
// only (the programs reach it through FilmMedia); `tailleChangee` is called
// whenever tailleNaturelle() may have changed.
class LecteurFilmQt : public QWidget, public FilmMedia {
    Q_OBJECT
public:
    using Options = OptionsLecture;

    explicit LecteurFilmQt(QWidget* parent = nullptr, std::function<void()> tailleChangee = {});
    ~LecteurFilmQt() override;

    QWidget* widget() override { return this; }
    void ouvrir(const QString& cheminNatif) override;
    void arreter() override;
    void appliquer(const Options& options) override;
    QSize tailleNaturelle() const override;

    // The media player once a film was given (nullptr before), and the
    // film's own picture size once known.
    QMediaPlayer* lecteurMedia() const { return m_lecteur; }
    QSize tailleVideo() const { return m_tailleVideo; }

private:
    void creerLecteur();
    void majInformations();
    void majBoutonLecture();
    void tailleNaturelleChangee();

    std::function<void()> m_tailleChangee;
    Options m_options;
    QString m_fichier;
    QSize m_tailleVideo;
    QWidget* m_zone = nullptr;
    QVideoWidget* m_video = nullptr;
    QMediaPlayer* m_lecteur = nullptr;
    QAudioOutput* m_son = nullptr;
    QSlider* m_position = nullptr;
    QWidget* m_rangee = nullptr;
    QToolButton* m_lecture = nullptr;
    QToolButton* m_arret = nullptr;
    QLabel* m_informations = nullptr;
    QSlider* m_volume = nullptr;
};
