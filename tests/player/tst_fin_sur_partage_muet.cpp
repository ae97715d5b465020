// The player's end as a process: once its window is gone it waits for the
// remote-control file's last write, done when the share answers, and no
// longer than its bound when the share holds the write for ever: the
// program ends all the same, without that write.
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "Programme.h"

#include <QDir>
#include <QProcess>

using namespace FichiersTest;

class TstFinSurPartageMuet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    void finBornee_data()
    {
        QTest::addColumn<QString>("partage");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("partage qui répond") << "libre" << QByteArray("21\r\nV0103\r\n 5 \r\nV0104\r\n 2 \r\n");
        QTest::newRow("partage qui ne répond plus") << "tenu" << QByteArray("<absent>");
    }
    void finBornee()
    {
        QFETCH(QString, partage);
        QFETCH(QByteArray, attendu);
        QVERIFY(QDir().mkpath(natifC("Tavelinx")));
        const QString telecommande = natifC("Tavelinx/Instructeur.txt");
        Programme lecteur(QProcessEnvironment::systemEnvironment(), QStringLiteral("fin_lecteur_tenu"),
                          {telecommande, partage});
        QVERIFY(lecteur.demarre());
        // The bound is 5 s; the rest is a loaded machine's margin.
        QVERIFY2(lecteur.finit(30000), "le lecteur ne finit pas, sa fenêtre partie");
        QCOMPARE(lireOctets(telecommande), attendu);
    }
};

QTEST_MAIN(TstFinSurPartageMuet)
#include "tst_fin_sur_partage_muet.moc"
