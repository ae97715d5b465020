// The designer and the player start without libcurl and the libraries it
// brings (TLS, Kerberos, LDAP...): it is opened at the first exchange with a
// server. Each program is started in this test's private tree, where neither
// talks to a server at start, and what it has mapped is read once it runs.
// (The console compares its text base with the server's copy as it starts,
// so it opens libcurl then.)
#include "EnvironnementTest.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

class TstChargementDiffere : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void libcurlPasChargeeAuDemarrage_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("concepteur") << "Duzovodoridu";
        QTest::newRow("lecteur") << "Vuzaz";
    }
    void libcurlPasChargeeAuDemarrage()
    {
        QFETCH(QString, nom);
        QProcess p;
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p.start(TAVELINX_BIN_DIR "/" + nom);
        QVERIFY(p.waitForStarted(5000));
        // Started and past its window's making.
        QVERIFY(!p.waitForFinished(1500));
        QFile cartes(QStringLiteral("/proc/%1/maps").arg(p.processId()));
        QVERIFY(cartes.open(QIODevice::ReadOnly));
        const QByteArray contenu = cartes.readAll();
        p.kill();
        p.waitForFinished(3000);
        QVERIFY(contenu.contains("libQt6Core"));
        QVERIFY2(!contenu.contains("libcurl"), qPrintable(nom + " a chargé libcurl au démarrage"));
    }
};

TAVELINX_TEST_MAIN(TstChargementDiffere)
#include "tst_chargement_differe.moc"
