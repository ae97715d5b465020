// The buttons of the film player (Qt Multimedia) bear their pictures
// whenever the trainer can see them, though the player's window is built
// without them: once the control is shown, and once a film is given. Their
// tooltips are there from the start.
#include "EnvironnementTest.h"
#include "LecteurFilmQt.h"

#include <QApplication>
#include <QMediaPlayer>
#include <QStyle>
#include <QToolButton>

class TstBoutonsFilm : public QObject {
    Q_OBJECT

    static QImage image(const QIcon& icone) { return icone.pixmap(16, 16).toImage(); }

private Q_SLOTS:
    void lesBoutonsOntLeursImagesQuandOnLesVoit_data()
    {
        QTest::addColumn<bool>("parUnFilm");
        QTest::newRow("montré") << false;
        QTest::newRow("film donné") << true;
    }
    void lesBoutonsOntLeursImagesQuandOnLesVoit()
    {
        QFETCH(bool, parUnFilm);
        QWidget fenetre;
        auto* film = new LecteurFilmQt(&fenetre);
        auto* lecture = film->findChild<QToolButton*>(QStringLiteral("Lecture"));
        auto* arret = film->findChild<QToolButton*>(QStringLiteral("Arret"));
        QVERIFY(lecture && arret);
        QCOMPARE(lecture->toolTip(), QStringLiteral("Lecture"));
        QCOMPARE(arret->toolTip(), QStringLiteral("Arrêt"));
        if (parUnFilm)
            film->ouvrir(EnvironnementTest::racine() + QStringLiteral("/absent.avi"));
        else
            fenetre.show();
        QVERIFY(!lecture->icon().isNull());
        QVERIFY(!arret->icon().isNull());
        QCOMPARE(image(arret->icon()), image(fenetre.style()->standardIcon(QStyle::SP_MediaStop)));
        // Play, or pause while the film plays.
        const bool enLecture = film->lecteurMedia()
                               && film->lecteurMedia()->playbackState() == QMediaPlayer::PlayingState;
        QCOMPARE(image(lecture->icon()),
                 image(fenetre.style()->standardIcon(enLecture ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay)));
    }
};

TAVELINX_TEST_MAIN(TstBoutonsFilm)
#include "tst_boutons_film.moc"
