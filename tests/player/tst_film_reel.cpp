// The film player over Qt Multimedia, on a tiny clip the test makes (an AVI
// of ten 64 x 48 frames, one second): a film entry plays it in the player's
// window without holding the window, at the clip's own size, centred (the
// `Film` control makes the media module's player inside itself); the
// next picture halts it; looping plays it again and again; a file that is
// no film plays nothing and breaks nothing. Skipped only where no media
// back end answers or the clip cannot be made (gst-launch-1.0 missing).
#include "CoursDEssai.h"
#include "LecteurFilmDiffere.h"
#include "LecteurFilmQt.h"
#include "OptionsFilm.h"
#include "Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

using namespace CoursDEssai;

namespace {
const QString coursFilm = QStringLiteral("C:\\Tavelinx\\21 Moteur.SQD");
constexpr int delai = 20000;
}

class TstFilmReel : public QObject {
    Q_OBJECT
    QString m_clip;

    // Counts the pictures the film player shows.
    static QAtomicInt& images()
    {
        static QAtomicInt n;
        return n;
    }
    static void compterImages(LecteurFilmQt& f)
    {
        auto* video = f.findChild<QVideoWidget*>();
        QVERIFY(video);
        connect(video->videoSink(), &QVideoSink::videoFrameChanged, &f, [](const QVideoFrame& image) {
            if (image.isValid())
                images().ref();
        }, Qt::QueuedConnection);
    }

    // The media module's player inside the `Film` control, once made.
    static LecteurFilmQt* reel(const std::unique_ptr<MonLatte>& m)
    {
        auto* film = dynamic_cast<LecteurFilmDiffere*>(controle<LecteurFilm>(m, "Film"));
        return film ? dynamic_cast<LecteurFilmQt*>(film->reel()) : nullptr;
    }

    std::unique_ptr<MonLatte> demarrerAvecFilm(const QString& fichierFilm)
    {
        preparer();
        LecteurFilm::installerFabrique({}); // the real film player
        reglage("Configuration", "WEB", "0");
        ecrireCoursDe({"V0101", "FILM C:\\Films\\" + fichierFilm, "V0102"});
        QFile::remove(natifC("Films/essai.avi"));
        QDir().mkpath(natifC("Films"));
        QFile::copy(m_clip, natifC("Films/essai.avi"));
        ecrireOctets(natifC("Films/texte.avi"), "Ceci n'est pas un film.\r\n");
        images() = 0;
        return demarrer({coursFilm});
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QMediaPlayer().isAvailable())
            QSKIP("No media back end answers on this machine.");
        const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
        if (gst.isEmpty())
            QSKIP("gst-launch-1.0 (gstreamer1.0-tools) is missing: no clip can be made.");
        m_clip = EnvironnementTest::racine() + QStringLiteral("/essai.avi");
        QProcess p;
        p.start(gst, {"-q", "videotestsrc", "num-buffers=10", "!", "video/x-raw,width=64,height=48,framerate=10/1", "!",
                      "jpegenc", "!", "avimux", "!", "filesink", "location=" + m_clip});
        if (!p.waitForFinished(60000) || p.exitCode() != 0 || QFileInfo(m_clip).size() == 0) {
            p.kill();
            QSKIP("The clip could not be made (gstreamer1.0-plugins-good missing?).");
        }
    }
    void cleanup()
    {
        FilmEnregistre::installer();
        VERIFIER_DIALOGUES();
    }

    void clipJoueDansLaFenetre()
    {
        const auto m = demarrerAvecFilm("essai.avi");
        auto* film = controle<LecteurFilm>(m, "Film");
        QVERIFY(dynamic_cast<LecteurFilmDiffere*>(film));
        QVERIFY(!reel(m)); // no media back end before the first film
        m->AllerA(1);
        attendreImages(m);
        LecteurFilmQt* f = reel(m);
        QVERIFY(f && f->lecteurMedia());
        compterImages(*f);
        // The window goes on while the clip loads and plays.
        QTRY_COMPARE_WITH_TIMEOUT(f->tailleVideo(), QSize(64, 48), delai);
        QTRY_VERIFY_WITH_TIMEOUT(images() > 0, delai);
        QCOMPARE(f->lecteurMedia()->error(), QMediaPlayer::NoError);
        QVERIFY(f->isVisible());
        // Its own size, bars included, centred across the screen.
        QCOMPARE(film->width(), 64);
        QVERIFY(film->height() > 48);
        QCOMPARE(f->geometry(), film->rect());
        QCOMPARE(film->x(), Twips::versPixels(7680 - Twips::depuisPixels(64) / 2));
        QTRY_COMPARE_WITH_TIMEOUT(f->lecteurMedia()->mediaStatus(), QMediaPlayer::EndOfMedia, delai);

        // Played again by the next film entry, halted by the next picture.
        m->AllerA(0);
        attendreImages(m);
        m->AllerA(1);
        attendreImages(m);
        QTRY_COMPARE_WITH_TIMEOUT(f->lecteurMedia()->playbackState(), QMediaPlayer::PlayingState, delai);
        m->AllerA(2);
        attendreImages(m);
        QCOMPARE(f->lecteurMedia()->playbackState(), QMediaPlayer::StoppedState);
        QVERIFY(film->isHidden());
    }

    void clipEnBoucle()
    {
        const auto m = demarrerAvecFilm("essai.avi");
        m->optionsFilm().ChFilm[5]->setChecked(true); // "Lecture En boucle"
        m->AllerA(1);
        attendreImages(m);
        LecteurFilmQt* f = reel(m);
        QVERIFY(f);
        QCOMPARE(f->lecteurMedia()->loops(), int(QMediaPlayer::Infinite));
        compterImages(*f);
        // More pictures than the clip holds: it started over.
        QTRY_VERIFY_WITH_TIMEOUT(images() > 15, delai);
        QCOMPARE(f->lecteurMedia()->playbackState(), QMediaPlayer::PlayingState);
        m->AllerA(2);
        attendreImages(m);
        QCOMPARE(f->lecteurMedia()->playbackState(), QMediaPlayer::StoppedState);
    }

    void pasUnFilm()
    {
        const auto m = demarrerAvecFilm("texte.avi");
        m->AllerA(1);
        attendreImages(m);
        LecteurFilmQt* f = reel(m);
        QVERIFY(f);
        QTRY_VERIFY_WITH_TIMEOUT(f->lecteurMedia()->error() != QMediaPlayer::NoError, delai);
        // Nothing said; the player stays shown and the course goes on.
        QVERIFY(f->isVisible());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "Film");
        m->AllerA(2);
        attendreImages(m);
        QVERIFY(controle<LecteurFilm>(m, "Film")->isHidden());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0102");
    }
};

TAVELINX_TEST_MAIN(TstFilmReel)
#include "tst_film_reel.moc"
