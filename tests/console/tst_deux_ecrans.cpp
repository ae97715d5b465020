// The classroom on a desktop of two monitors (the offscreen platform given
// two screens): the player's monitor named by a setting or the primary one,
// the console at its stored place or maximised on the other monitor, its
// layout filling the size it gets.
#include "ConsoleDEssai.h"
#include "BarreEtapes.h"
#include "EcranProjection.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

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
    void cleanup() { VERIFIER_DIALOGUES(); }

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
