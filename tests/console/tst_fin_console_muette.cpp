// The console's end as a process: once its window is gone it waits for the
// work its window left running (the follow-up's worker on the
// remote-control file, the text base's close), and no longer than its
// bound when a share holds that work for ever: the program ends all the
// same.
#include "EnvironnementTest.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "Programme.h"

#include <QDir>
#include <QProcess>

using namespace FichiersTest;

class TstFinConsoleMuette : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    void finBornee_data()
    {
        QTest::addColumn<QString>("partage");
        QTest::newRow("partages qui répondent") << "libre";
        QTest::newRow("fichier de télécommande muet") << "suivi";
        QTest::newRow("base de textes muette") << "base";
    }
    void finBornee()
    {
        QFETCH(QString, partage);
        QVERIFY(QDir().mkpath(natifC("Tavelinx")));
        const QString telecommande = natifC("Tavelinx/Instructeur.txt");
        const QString base = natifC("Tavelinx/TextSQD.mdb");
        QVERIFY(FabriqueBaseTexte::creer(
            base, {{QStringLiteral("21"), {{QStringLiteral("V0101"), FabriqueBaseTexte::rtf("un")}}}}));
        Programme console(QProcessEnvironment::systemEnvironment(), QStringLiteral("fin_console_tenue"),
                          {telecommande, base, partage});
        QVERIFY(console.demarre());
        // The bound is 5 s; the rest is a loaded machine's margin.
        QVERIFY2(console.finit(30000), "la console ne finit pas, sa fenêtre partie");
    }
};

QTEST_MAIN(TstFinConsoleMuette)
#include "tst_fin_console_muette.moc"
