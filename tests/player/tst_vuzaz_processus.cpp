// The real player program, started as a process in this test's private
// tree: it reopens the course handed over by the designer at the saved
// entry, or opens the course on its command line at its first entry, and
// tells it through the remote-control file.
#include "DernierCours.h"
#include "DossierProgramme.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "FichierReprise.h"
#include "Horloge.h"
#include "Programme.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <memory>

using namespace FichiersTest;

namespace {
// The player started in this test's private tree; the test stops it once it
// has seen what it looks for, and fails on a sanitizer's report written until
// then (Programme).
std::unique_ptr<Programme> lecteur(const QString& programme, const QStringList& arguments)
{
    return std::make_unique<Programme>(QProcessEnvironment::systemEnvironment(), programme, arguments);
}
}

class TstVuzazProcessus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        Horloge::fixer(QDateTime()); // the child reads the real day
        QByteArray cours("C:\\Tavelinx\\21\r\n");
        for (int i = 1; i <= 5; ++i)
            cours += "V010" + QByteArray::number(i) + "\r\n";
        QDir().mkpath(natifC("Tavelinx/21"));
        QFile f(natifC("Tavelinx/21 Moteur.SQD"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cours);
        f.close();
        QVERIFY(ReglagesRegistre::courant().EcritReglage("Tavelinx", "Chemin", "TeleInst",
                                                          "C:\\Tavelinx\\Instructeur.txt"));
        // The views are missing: the web site asked for them answers nothing.
        QVERIFY(ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "Site",
                                                          "http://127.0.0.1:1/846/"));
        // The designer's hand-off: the last course recorded today, the views
        // folder written in capitals as the designer writes it, line 3 selected.
        QVERIFY(DernierCours::retenir("C:\\Tavelinx\\21 Moteur.SQD", QDate::currentDate()));
        QVERIFY(FichierReprise::ecrire("C:\\TAVELINX\\21", 2, QDate::currentDate()));
    }

    void repriseApresRemiseDuConcepteur()
    {
        const auto vuzaz = lecteur(TAVELINX_BIN_DIR "/Vuzaz", {});
        QVERIFY(vuzaz->demarre());
        QTRY_COMPARE_WITH_TIMEOUT(lireOctets(natifC("Tavelinx/Instructeur.txt")),
                                  QByteArray("21\r\nV0103\r\n 5 \r\nV0104\r\n 2 \r\n"), 240000);
        QVERIFY(vuzaz->arreter());
    }

    void ligneDeCommande_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("un argument avec un blanc") << QStringList{"C:\\Tavelinx\\21 Moteur.SQD"};
        QTest::newRow("coupé au blanc") << QStringList{"C:\\Tavelinx\\21", "Moteur.SQD"};
        QTest::newRow("guillemets gardés") << QStringList{"\"C:\\Tavelinx\\21 Moteur.SQD\""};
    }
    void ligneDeCommande()
    {
        QFETCH(QStringList, arguments);
        const auto vuzaz = lecteur(TAVELINX_BIN_DIR "/Vuzaz", arguments);
        QVERIFY(vuzaz->demarre());
        QTRY_COMPARE_WITH_TIMEOUT(lireOctets(natifC("Tavelinx/Instructeur.txt")),
                                  QByteArray("21\r\nV0101\r\n 5 \r\nV0102\r\n 0 \r\n"), 240000);
        QVERIFY(vuzaz->arreter());
    }

    void parLeLanceurDuDossierDesProgrammes()
    {
        // The launcher that the designer starts, as the set-up writes it.
        QProcess installation;
        installation.start(TAVELINX_BIN_DIR "/tavelinx-echantillon", {TAVELINX_BIN_DIR});
        QVERIFY(installation.waitForFinished(30000));
        QCOMPARE(installation.exitCode(), 0);
        const QString lanceur = DossierProgramme::natif() + "/" + DossierProgramme::nomApplication() + ".exe";
        QVERIFY(QFileInfo(lanceur).isExecutable());
        const auto vuzaz = lecteur(lanceur, {});
        QVERIFY(vuzaz->demarre());
        QTRY_COMPARE_WITH_TIMEOUT(lireOctets(natifC("Tavelinx/Instructeur.txt")),
                                  QByteArray("21\r\nV0103\r\n 5 \r\nV0104\r\n 2 \r\n"), 240000);
        QVERIFY(vuzaz->arreter());
    }
};

TAVELINX_TEST_MAIN(TstVuzazProcessus)
#include "tst_vuzaz_processus.moc"
