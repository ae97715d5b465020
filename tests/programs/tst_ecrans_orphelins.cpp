// The X servers the tests start (EcranX's Xvfb, BureauVnc's Xvnc) end with
// their test however it ends: a test killed by SIGKILL, as a crash or a
// time-out leaves it, leaves no server running behind it.
#include "EnvironnementTest.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>
#include <csignal>

namespace {
// True while process `pid` runs (a process ended but not yet reaped counts
// as ended).
bool vivant(qint64 pid)
{
    QFile etat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!etat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray ligne = etat.readAll();
    const qsizetype fin = ligne.lastIndexOf(')');
    return fin >= 0 && ligne.size() > fin + 2 && ligne.at(fin + 2) != 'Z' && ligne.at(fin + 2) != 'X';
}
}

class TstEcransOrphelins : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void serveurFiniAvecLEssai_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::newRow("Xvfb (EcranX)") << "xvfb";
        QTest::newRow("Xvnc (BureauVnc)") << "xvnc";
    }
    void serveurFiniAvecLEssai()
    {
        QFETCH(QString, genre);
        QProcess essai;
        essai.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        essai.start(TAVELINX_BIN_DIR "/ecrans_abandonnes", {genre});
        QVERIFY(essai.waitForStarted(30000));
        while (!essai.canReadLine())
            QVERIFY2(essai.waitForReadyRead(-1), "l'essai s'est arrêté sans démarrer son serveur");
        const QString lu = QString::fromLocal8Bit(essai.readLine()).trimmed();
        if (lu.startsWith(QStringLiteral("absent "))) {
            ::kill(pid_t(essai.processId()), SIGKILL);
            essai.waitForFinished(-1);
            QSKIP(qPrintable(lu.mid(7)));
        }
        bool ok = false;
        const qint64 serveur = lu.toLongLong(&ok);
        QVERIFY2(ok && serveur > 0, qPrintable(lu));
        // A server left behind by a failure here is not left to the next test.
        const auto ramasser = qScopeGuard([serveur] {
            if (vivant(serveur))
                ::kill(pid_t(serveur), SIGKILL);
        });
        QVERIFY(vivant(serveur));

        ::kill(pid_t(essai.processId()), SIGKILL);
        QVERIFY(essai.waitForFinished(-1));
        QCOMPARE(essai.exitStatus(), QProcess::CrashExit);
        QTRY_VERIFY_WITH_TIMEOUT(!vivant(serveur), 240000);
    }
};

TAVELINX_TEST_MAIN(TstEcransOrphelins)
#include "tst_ecrans_orphelins.moc"
