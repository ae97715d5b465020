// The console's window on one monitor of 1024 x 768 (the offscreen
// platform draws a frame of 2 pixels around it): at the place "&Quitter"
// stored, its whole frame lies on the monitor, its corner kept where the
// console as drawn still fits from there; its layout follows the size it
// gets.
#include "ConsoleDEssai.h"
#include "BarreEtapes.h"
#include "PlaceConsole.h"

#include <QGuiApplication>
#include <QScreen>

using namespace ConsoleDEssai;

class TstPlaceConsole : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        preparer();
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
    }
    void cleanup()
    {
        Ecran::fixer(QSize(1024, 768));
        VERIFIER_DIALOGUES();
    }

    // The arithmetic: a frame kept whole on a zone of 1024 x 768, the
    // console as drawn being 746 x 570.
    void entier_data()
    {
        QTest::addColumn<QRect>("cadre");
        QTest::addColumn<QRect>("attendu");
        QTest::newRow("entier: rien ne change") << QRect(60, 60, 800, 600) << QRect(60, 60, 800, 600);
        QTest::newRow("titre au-dessus") << QRect(-1, -20, 1024, 768) << QRect(0, 0, 1024, 768);
        QTest::newRow("à gauche") << QRect(-200, 100, 800, 600) << QRect(0, 100, 800, 600);
        QTest::newRow("pied dessous: il raccourcit") << QRect(60, 100, 900, 768) << QRect(60, 100, 900, 668);
        QTest::newRow("trop bas pour le dessin: il remonte") << QRect(60, 600, 964, 768) << QRect(60, 198, 964, 570);
        QTest::newRow("trop à droite pour le dessin") << QRect(900, 20, 1024, 748) << QRect(278, 20, 746, 748);
        QTest::newRow("plus grand que la zone") << QRect(0, 0, 1284, 1028) << QRect(0, 0, 1024, 768);
        QTest::newRow("plus petit que le dessin, entier") << QRect(700, 500, 300, 200) << QRect(700, 500, 300, 200);
        QTest::newRow("plus petit que le dessin, dehors") << QRect(900, 700, 300, 200) << QRect(724, 568, 300, 200);
    }
    void entier()
    {
        QFETCH(QRect, cadre);
        QFETCH(QRect, attendu);
        const QRect zone(0, 0, 1024, 768);
        QCOMPARE(PlaceConsole::entier(cadre, zone, QSize(746, 570)), attendu);
        // On a zone elsewhere on the desktop, the same moved.
        QCOMPARE(PlaceConsole::entier(cadre.translated(1024, 30), zone.translated(1024, 30), QSize(746, 570)),
                 attendu.translated(1024, 30));
    }

    // The real window at a stored place (twips, as "&Quitter" writes
    // them), laid out for a screen of `ecran` pixels: the frame it gets.
    void placeStockee_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QRect>("cadre");
        QTest::newRow("titre au-dessus de l'écran") << QPoint(-15, -300) << QSize(1024, 768) << QRect(0, 0, 1024, 768);
        QTest::newRow("à gauche de l'écran") << QPoint(-3000, 1500) << QSize(1024, 768) << QRect(0, 0, 1024, 768);
        QTest::newRow("à sa place") << QPoint(900, 900) << QSize(800, 600) << QRect(60, 60, 800, 600);
        QTest::newRow("le pied sous l'écran") << QPoint(900, 9000) << QSize(1024, 768) << QRect(60, 198, 964, 570);
        QTest::newRow("le bord droit hors de l'écran")
            << QPoint(13500, 300) << QSize(1024, 768) << QRect(278, 20, 746, 748);
        QTest::newRow("plus haute que l'écran") << QPoint(600, 600) << QSize(1280, 1024) << QRect(40, 40, 984, 728);
    }
    void placeStockee()
    {
        QFETCH(QPoint, pos);
        QFETCH(QSize, ecran);
        QFETCH(QRect, cadre);
        Ecran::fixer(ecran);
        reglage("Pos", "left", QString::number(pos.x()));
        reglage("Pos", "top", QString::number(pos.y()));
        const auto f = demarrer();
        QVERIFY(f->isVisible());
        QVERIFY(!f->isMaximized());
        QTRY_COMPARE(f->frameGeometry(), cadre);
        QVERIFY(f->screen()->availableGeometry().contains(f->frameGeometry()));
        // Laid out for the size it got: the steps bar ends inside the
        // window, the next-view frame and the clock above its foot.
        auto* fond = f->findChild<QWidget*>("Fond");
        QTRY_VERIFY(controles(*f).Picture1->geometry().right() < fond->width()
                    && controles(*f).Picture1->geometry().right() > fond->width() - Twips::versPixels(400));
        for (const char* nom : {"Frame3", "Frame1", "Label3"}) {
            const QRect r = f->findChild<QWidget*>(nom)->geometry();
            QVERIFY2(r.bottom() < fond->height() && r.right() < fond->width(), nom);
        }
    }
};

TAVELINX_TEST_MAIN_ECRAN_CLASSE(TstPlaceConsole)
#include "tst_place_console.moc"
