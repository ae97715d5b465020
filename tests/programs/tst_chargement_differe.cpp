// The designer and the player start without libcurl and the libraries it
// brings (TLS, Kerberos, LDAP...): it is opened at the first exchange with a
// server. No program starts with Qt Multimedia and its sound libraries: the
// film and sound players are a module opened at the first film or sound.
// Each program is started in this test's private tree, where none talks to
// a server at start, and what it has mapped is read once it runs. (The
// console compares its text base with the server's copy as it starts, so it
// opens libcurl then.)
#include "EnvironnementTest.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

class TstChargementDiffere : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pasChargeeAuDemarrage_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("bibliotheque");
        QTest::newRow("concepteur, libcurl") << "Duzovodoridu" << QByteArray("libcurl");
        QTest::newRow("lecteur, libcurl") << "Vuzaz" << QByteArray("libcurl");
        for (const auto& [programme, nom] : {std::pair{"concepteur", "Duzovodoridu"}, std::pair{"lecteur", "Vuzaz"},
                                             std::pair{"console", "Instructeur"}})
            QTest::newRow(qPrintable(QString::fromLatin1(programme) + ", Qt Multimedia"))
                << QString::fromLatin1(nom) << QByteArray("libQt6Multimedia");
    }
    void pasChargeeAuDemarrage()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, bibliotheque);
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
        QVERIFY2(!contenu.contains(bibliotheque),
                 qPrintable(nom + " a chargé " + QString::fromLatin1(bibliotheque) + " au démarrage"));
    }
};

TAVELINX_TEST_MAIN(TstChargementDiffere)
#include "tst_chargement_differe.moc"
