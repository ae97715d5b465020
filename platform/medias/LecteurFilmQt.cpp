/*
 * Builds a black film-player widget whose controls exist from the start, while the video widget,
 * media player and audio output are made only by the first ouvrir(). The player's signals keep the
 * position bar, the information text and the play button current. appliquer() shows or hides the
 * controls and sets looping. tailleNaturelle() adds the visible bars' heights to the film's
 * picture size, and each change that may alter it calls the tailleChangee callback.
 */
#include "LecteurFilmQt.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoSink>
#include <QVideoWidget>

namespace {
QString duree(qint64 ms)
{
    // Negative times show as "00:00", and minutes are not capped at 59: 125000 ms gives "02:05",
    // 3725000 ms gives "62:05".
    const qint64 s = qMax<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}
}

LecteurFilmQt::LecteurFilmQt(QWidget* parent, std::function<void()> tailleChangee)
    : QWidget(parent)
    , m_tailleChangee(std::move(tailleChangee))
{
    // The area around the picture is black and the information text is white.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    m_zone = new QWidget(this);
    m_zone->setObjectName(QStringLiteral("ImageFilm"));
    auto* zone = new QVBoxLayout(m_zone);
    zone->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(m_zone, 1);

    m_position = new QSlider(Qt::Horizontal, this);
    m_position->setObjectName(QStringLiteral("BarreDefilement"));
    m_position->setFocusPolicy(Qt::NoFocus);
    colonne->addWidget(m_position);

    m_rangee = new QWidget(this);
    auto* rangee = new QHBoxLayout(m_rangee);
    rangee->setContentsMargins(2, 2, 2, 2);
    m_lecture = new QToolButton(m_rangee);
    m_lecture->setObjectName(QStringLiteral("Lecture"));
    m_arret = new QToolButton(m_rangee);
    m_arret->setObjectName(QStringLiteral("Arret"));
    m_arret->setToolTip(QStringLiteral("Arrêt"));
    m_arret->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    for (QToolButton* b : {m_lecture, m_arret}) {
        b->setFocusPolicy(Qt::NoFocus);
        rangee->addWidget(b);
    }
    m_informations = new QLabel(m_rangee);
    m_informations->setObjectName(QStringLiteral("Informations"));
    m_informations->setTextFormat(Qt::PlainText);
    rangee->addWidget(m_informations, 1);
    m_volume = new QSlider(Qt::Horizontal, m_rangee);
    m_volume->setObjectName(QStringLiteral("Volume"));
    m_volume->setFocusPolicy(Qt::NoFocus);
    m_volume->setRange(0, 100);
    m_volume->setValue(100);
    m_volume->setMaximumWidth(120);
    rangee->addWidget(m_volume);
    colonne->addWidget(m_rangee);

    // No player exists yet, so the button gets the play icon and visibility follows the default
    // options.
    majBoutonLecture();
    appliquer(m_options);
}

LecteurFilmQt::~LecteurFilmQt()
{
    if (m_lecteur)
        m_lecteur->stop();
}

void LecteurFilmQt::creerLecteur()
{
    if (m_lecteur)
        return;
    m_video = new QVideoWidget(m_zone);
    m_video->setFocusPolicy(Qt::NoFocus);
    m_zone->layout()->addWidget(m_video);
    m_lecteur = new QMediaPlayer(this);
    m_son = new QAudioOutput(this);
    // The output starts at the volume bar's current value, which may have been changed before the
    // first film.
    m_son->setVolume(m_volume->value() / 100.0f);
    m_lecteur->setAudioOutput(m_son);
    m_lecteur->setVideoOutput(m_video);
    m_lecteur->setLoops(m_options.enBoucle ? QMediaPlayer::Infinite : 1);

    // The film's size comes from the media threads: it is read once the
    // signal has come back to this thread (reading it inside the signal
    // would wait on the lock the sink holds while it signals).
    connect(m_video->videoSink(), &QVideoSink::videoSizeChanged, this, [this] {
        const QSize taille = m_video->videoSink()->videoSize();
        // Only a real change calls the callback, so repeated signals for the same picture size do
        // nothing.
        if (taille == m_tailleVideo)
            return;
        m_tailleVideo = taille;
        tailleNaturelleChangee();
    }, Qt::QueuedConnection);
    connect(m_lecteur, &QMediaPlayer::durationChanged, this, [this](qint64 d) {
        // Lengths above INT_MAX milliseconds (about 24.8 days) are capped to fit the slider's int
        // range.
        m_position->setRange(0, int(qMin<qint64>(d, INT_MAX)));
        majInformations();
    });
    connect(m_lecteur, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        // While the user holds the bar, playback does not pull it back; the text still updates.
        if (!m_position->isSliderDown())
            m_position->setValue(int(qMin<qint64>(p, INT_MAX)));
        majInformations();
    });
    connect(m_lecteur, &QMediaPlayer::playbackStateChanged, this, &LecteurFilmQt::majBoutonLecture);
    // sliderMoved comes only from the user's drag, never from the setValue above, so playback does
    // not seek itself.
    connect(m_position, &QSlider::sliderMoved, m_lecteur, [this](int p) { m_lecteur->setPosition(p); });
    connect(m_volume, &QSlider::valueChanged, m_son, [this](int v) { m_son->setVolume(v / 100.0f); });
    connect(m_lecture, &QToolButton::clicked, m_lecteur, [this] {
        if (m_lecteur->playbackState() == QMediaPlayer::PlayingState)
            m_lecteur->pause();
        else
            m_lecteur->play();
    });
    connect(m_arret, &QToolButton::clicked, m_lecteur, &QMediaPlayer::stop);
}

void LecteurFilmQt::ouvrir(const QString& cheminNatif)
{
    creerLecteur();
    m_fichier = cheminNatif;
    // Stopping before the new source keeps the previous film from going on; an empty path clears
    // the source.
    m_lecteur->stop();
    m_lecteur->setSource(cheminNatif.isEmpty() ? QUrl() : QUrl::fromLocalFile(cheminNatif));
    majInformations();
    if (m_options.lectureAutomatique && !cheminNatif.isEmpty())
        m_lecteur->play();
}

void LecteurFilmQt::arreter()
{
    if (m_lecteur)
        m_lecteur->stop();
}

void LecteurFilmQt::appliquer(const Options& options)
{
    m_options = options;
    m_position->setVisible(options.barreDefilement);
    m_informations->setVisible(options.informations);
    m_volume->setVisible(options.reglageVolume);
    m_lecture->setVisible(options.controles);
    m_arret->setVisible(options.controles);
    // The row is hidden when none of its parts shows, so it takes no height.
    m_rangee->setVisible(options.informations || options.reglageVolume || options.controles);
    if (m_lecteur)
        m_lecteur->setLoops(options.enBoucle ? QMediaPlayer::Infinite : 1);
    // The bars shown count in the film's own size.
    tailleNaturelleChangee();
}

void LecteurFilmQt::tailleNaturelleChangee()
{
    if (m_tailleChangee)
        m_tailleChangee();
}

QSize LecteurFilmQt::tailleNaturelle() const
{
    // Until the first picture size arrives the answer is an invalid size, whatever bars are shown.
    if (m_tailleVideo.isEmpty())
        return QSize();
    int hauteur = m_tailleVideo.height();
    // isHidden reflects appliquer()'s choice even before the widget is on screen, when isVisible
    // would still be false.
    if (!m_position->isHidden())
        hauteur += m_position->sizeHint().height();
    if (!m_rangee->isHidden())
        hauteur += m_rangee->sizeHint().height();
    return QSize(m_tailleVideo.width(), hauteur);
}

void LecteurFilmQt::majInformations()
{
    // Before the first film there is no player and the text stays empty.
    if (!m_lecteur)
        return;
    m_informations->setText(QStringLiteral("%1   %2 / %3")
                                .arg(QFileInfo(m_fichier).fileName(), duree(m_lecteur->position()),
                                     duree(m_lecteur->duration())));
}

void LecteurFilmQt::majBoutonLecture()
{
    // Without a player the button shows Play.
    const bool enLecture = m_lecteur && m_lecteur->playbackState() == QMediaPlayer::PlayingState;
    m_lecture->setIcon(style()->standardIcon(enLecture ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_lecture->setToolTip(enLecture ? QStringLiteral("Pause") : QStringLiteral("Lecture"));
}
