// The classroom on a desktop of two monitors (the offscreen platform given
// two screens): the player's monitor named by a setting or the primary one,
// the console at its stored place or maximised on the other monitor, its
// layout filling the size it gets.
#include "ConsoleDEssai.h"
#include "BarreEtapes.h"
#include "EcranProjection.h"
#include "PlaceConsole.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace ConsoleDEssai;

class TstDeuxEcrans : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        preparer();
        Ecran::liberer();
        EcranProjection::relire();
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
    }
    void cleanup()
    {
        EcranProjection::fixerMoniteurs(std::nullopt);
        VERIFIER_DIALOGUES();
    }

    void deuxEcrans()
    {
        const QList<QScreen*> ecrans = QGuiApplication::screens();
        QCOMPARE(ecrans.size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen(), ecrans[0]);
        QVERIFY(ecrans[0]->geometry() != ecrans[1]->geometry());
    }

    // The monitor the player lays itself out on, by the setting.
    void ecranDuLecteur_data()
    {
        QTest::addColumn<QString>("reglage");
        QTest::addColumn<QString>("ecran");
        // "principal": the primary monitor (the first of the desktop's
        // order), "second" the other; a setting "@second" names the other
        // monitor by its name in small letters.
        QTest::newRow("sans réglage: le principal") << ""
                                                    << "principal";
        QTest::newRow("par son nom") << "@second"
                                     << "second";
        QTest::newRow("par son numéro") << "2"
                                        << "second";
        QTest::newRow("le premier par son numéro") << "1"
                                                   << "principal";
        QTest::newRow("numéro inconnu") << "7"
                                        << "principal";
        QTest::newRow("nom inconnu") << "HDMI-9"
                                     << "principal";
    }
    void ecranDuLecteur()
    {
        QFETCH(QString, reglage);
        QFETCH(QString, ecran);
        projection(reglage);
        QCOMPARE(EcranProjection::projection(), ecranNomme(ecran));
        QCOMPARE(EcranProjection::autre(), ecranNomme(ecran == u"second" ? "principal" : "second"));
        QCOMPARE(Ecran::taillePixels(), EcranProjection::projection()->size());
    }

    // Where the console opens: its stored place while a monitor shows it,
    // else maximised on the monitor that is not the player's, its controls
    // laid out across the whole of it.
    void placeDeLaConsole_data()
    {
        QTest::addColumn<QString>("reglage");
        QTest::addColumn<QPoint>("stockee"); // (-1, -1): none stored
        QTest::addColumn<QString>("ecran");
        QTest::addColumn<bool>("agrandie");
        const QPoint aucune(-1, -1);
        QTest::newRow("premier démarrage") << "" << aucune << "second" << true;
        QTest::newRow("lecteur sur le second") << "@second" << aucune << "principal" << true;
        QTest::newRow("lecteur numéro 2") << "2" << aucune << "principal" << true;
        QTest::newRow("place sur le premier") << "" << QPoint(-2, -2) << "principal" << false;
        QTest::newRow("place sur le second") << "" << QPoint(-3, -3) << "second" << false;
        // Below the 768 lines of the first monitor: on none any more.
        QTest::newRow("écran débranché") << "" << QPoint(500, 900) << "second" << true;
    }
    void placeDeLaConsole()
    {
        QFETCH(QString, reglage);
        QFETCH(QPoint, stockee);
        QFETCH(QString, ecran);
        QFETCH(bool, agrandie);
        projection(reglage);
        // A place on a monitor: 60 pixels in from its top left corner.
        if (stockee.x() <= -2)
            stockee = ecranNomme(stockee.x() == -2 ? "principal" : "second")->geometry().topLeft() + QPoint(60, 60);
        if (stockee.x() >= 0) {
            reglage_("left", Twips::depuisPixels(stockee.x()));
            reglage_("top", Twips::depuisPixels(stockee.y()));
        }
        const auto f = demarrer();
        QVERIFY(f->isVisible());
        QTRY_COMPARE(f->screen(), ecranNomme(ecran));
        if (!agrandie) {
            QVERIFY(!f->isMaximized());
            QCOMPARE(f->pos(), stockee);
            // Its whole frame on that monitor.
            QTRY_VERIFY(f->screen()->availableGeometry().contains(f->frameGeometry()));
            return;
        }
        QTRY_VERIFY(f->isMaximized());
        const QRect zone = f->screen()->availableGeometry();
        QTRY_COMPARE(f->frameGeometry().size(), zone.size());
        // The steps bar runs across the whole window, and the next-view
        // frame ends inside it.
        auto* fond = f->findChild<QWidget*>("Fond");
        auto* barre = f->findChild<BarreEtapes*>("Picture1");
        QTRY_VERIFY(barre->geometry().right() < fond->width()
                    && barre->geometry().right() > fond->width() - Twips::versPixels(400));
        const QRect cadre = f->findChild<QWidget*>("Frame3")->geometry();
        QVERIFY(cadre.bottom() < fond->height() && cadre.right() < fond->width());
        QVERIFY(cadre.bottom() > fond->height() - Twips::versPixels(1500));
    }

    // Where a window goes when a monitor went: nowhere while its frame lies
    // wholly on a remaining monitor, else maximised on the first that is
    // not the player's, else on the one left.
    void apresRetrait_data()
    {
        QTest::addColumn<QRect>("cadre");
        QTest::addColumn<int>("projection");
        QTest::addColumn<int>("ecran"); // -1: stays
        QTest::newRow("entière sur le restant") << QRect(10, 10, 500, 400) << 0 << -1;
        QTest::newRow("sur l'écran parti") << QRect(1100, 10, 500, 400) << 0 << 0;
        QTest::newRow("à cheval") << QRect(900, 10, 500, 400) << 0 << 0;
        QTest::newRow("plus grande que le restant") << QRect(0, 0, 1280, 1024) << 0 << 0;
        QTest::newRow("lecteur ailleurs") << QRect(1100, 10, 500, 400) << -1 << 0;
    }
    void apresRetrait()
    {
        QFETCH(QRect, cadre);
        QFETCH(int, projection);
        QFETCH(int, ecran);
        const std::optional<int> choix = PlaceConsole::apresRetrait(cadre, {QRect(0, 0, 1024, 768)}, projection);
        QCOMPARE(choix.value_or(-1), ecran);
        // With two monitors left, the one that is not the player's.
        QCOMPARE(
            PlaceConsole::apresRetrait(QRect(3000, 0, 10, 10), {QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)}, 0)
                .value_or(-1),
            1);
        QVERIFY(!PlaceConsole::apresRetrait(cadre, {}, 0));
    }

    // The trainer's monitor unplugged while the console runs (the platform
    // layer leaves it out, and Qt's signal comes): a console no longer
    // wholly on the monitor left goes
    // maximised onto it, laid out for it; one wholly on it stays as it is;
    // either way it goes on following the player.
    void ecranDebranche_data()
    {
        // (-1, -1) none, (-2, -2) the primary's top left corner (the window,
        // laid out for that monitor, fills it), (-3, -3) on the second
        QTest::addColumn<QPoint>("stockee");
        QTest::addColumn<bool>("deplacee");
        QTest::newRow("agrandie sur le second") << QPoint(-1, -1) << true;
        QTest::newRow("à sa place sur le second") << QPoint(-3, -3) << true;
        QTest::newRow("à sa place sur le principal") << QPoint(-2, -2) << false;
    }
    void ecranDebranche()
    {
        QFETCH(QPoint, stockee);
        QFETCH(bool, deplacee);
        projection(QString());
        QScreen* reste = ecranNomme("principal");
        QScreen* parti = ecranNomme("second");
        if (stockee.x() <= -2) {
            stockee = stockee.x() == -2 ? reste->geometry().topLeft() : parti->geometry().topLeft() + QPoint(60, 60);
            reglage_("left", Twips::depuisPixels(stockee.x()));
            reglage_("top", Twips::depuisPixels(stockee.y()));
        }
        reglage("Chemin", "TeleInst", teleInst);
        position("21", "V0102", 2, "", 2);
        const auto f = demarrer();
        QTRY_COMPARE(f->screen(), deplacee ? parti : reste);
        const QRect avant = f->frameGeometry();

        EcranProjection::fixerMoniteurs(QList<QScreen*>{reste});
        Q_EMIT qGuiApp->screenRemoved(parti);
        if (deplacee) {
            QTRY_COMPARE(f->screen(), reste);
            QTRY_VERIFY(f->isMaximized());
            QTRY_COMPARE(f->frameGeometry(), reste->availableGeometry());
            // Laid out for the monitor left: the steps bar ends inside it.
            auto* fond = f->findChild<QWidget*>("Fond");
            auto* barre = f->findChild<BarreEtapes*>("Picture1");
            QTRY_VERIFY(barre->geometry().right() < fond->width()
                        && barre->geometry().right() > fond->width() - Twips::versPixels(400));
        }
        // The console follows the player's next move.
        position("21", "V0101", 2, "V0102", 1);
        auto* texte = f->findChild<QTextEdit*>("Text1");
        QTRY_COMPARE_WITH_TIMEOUT(texte->toPlainText(), QStringLiteral("Texte de la vue un"), 10000);
        QVERIFY(reste->geometry().contains(f->frameGeometry()));
        if (!deplacee)
            QCOMPARE(f->frameGeometry(), avant);
    }

private:
    static QScreen* ecranNomme(const QString& nom)
    {
        return QGuiApplication::screens().value(nom == u"second" ? 1 : 0);
    }
    static void projection(QString reglage)
    {
        if (reglage == u"@second")
            reglage = ecranNomme("second")->name().toLower();
        ReglagesRegistre::courant().EcritReglage("Plateforme", "Ecrans", "Projection", reglage);
        EcranProjection::relire();
    }
    static void reglage_(const QString& cle, int twips) { reglage("Pos", cle, QString::number(twips)); }
};

int main(int argc, char* argv[])
{
    // Two monitors side by side: the first (primary) 1024 x 768, the
    // second 1280 x 1024.
    QTemporaryDir dossier;
    const QString config = dossier.filePath(QStringLiteral("ecrans.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"screens": [
        {"name": "PROJ", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1},
        {"name": "FORM", "x": 1024, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1}]})");
    f.close();
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (plateforme.isEmpty() || plateforme == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstDeuxEcrans test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deux_ecrans.moc"
