// The background writer's end: what was asked is done when the disk
// answers; a writer that a share holds past the end's bound is given up
// (what still waits is dropped, nothing asked later is done) and waited
// for by no one, its destructor included. The trainer's own files, which
// have writers of their own, are written at the program's end when their
// disk answers, and said on the error output when it does not.
#include "EcrituresFormateur.h"
#include "EcrivainFond.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "FilsActifs.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <memory>

using namespace FichiersTest;

class TstEcrivainFond : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    void finBornee_data()
    {
        QTest::addColumn<bool>("tenu");
        QTest::newRow("partage qui répond") << false;
        QTest::newRow("partage qui ne répond plus") << true;
    }
    void finBornee()
    {
        QFETCH(bool, tenu);
        const auto loquet = FilsActifs::Loquet::nouveau();
        const auto liberer = qScopeGuard([loquet] { loquet->ouvrir(); });
        const QString avant = natifC("avant.txt");
        const QString apres = natifC("apres.txt");
        auto ecrivain = std::make_unique<EcrivainFond>();
        ecrivain->executer([loquet] { loquet->tenir(); });
        QTRY_COMPARE(loquet->arrives(), 1);
        ecrivain->ecrire(avant, {QStringLiteral("avant")});
        if (!tenu)
            loquet->ouvrir();
        // The earliest bound holds: a later, longer one does not put it off.
        if (tenu)
            ecrivain->bornerFin(200);
        ecrivain->bornerFin(3600000);
        QCOMPARE(ecrivain->finir(), !tenu);
        ecrivain->ecrire(apres, {QStringLiteral("après")});
        // Given up, the writer answers at once, without a limit too.
        QCOMPARE(ecrivain->attendre(tenu ? -1 : 30000), !tenu);
        ecrivain.reset();
        // The destructor did not wait for the held piece.
        QCOMPARE(loquet->tenus(), tenu ? 1 : 0);
        QCOMPARE(lireOctets(avant), tenu ? QByteArray("<absent>") : QByteArray("avant\r\n"));
        QCOMPARE(lireOctets(apres), tenu ? QByteArray("<absent>") : QByteArray("apr\xe8s\r\n"));
    }

    // A program that ends right after a timing list was saved: the list is
    // on disk when its disk answers; when a share holds it past the end's
    // bound, the program ends all the same and says which file was not
    // written.
    void finListe_data()
    {
        QTest::addColumn<QString>("partage");
        QTest::addColumn<QByteArray>("attendu");
        QTest::addColumn<bool>("dit");
        QTest::newRow("partage qui répond") << "libre" << QByteArray("Moteur\r\n21 ... 12\r\n") << false;
        QTest::newRow("partage qui ne répond plus") << "tenu" << QByteArray("<absent>") << true;
    }
    void finListe()
    {
        QFETCH(QString, partage);
        QFETCH(QByteArray, attendu);
        QFETCH(bool, dit);
        QVERIFY(QDir().mkpath(natifC("Listes")));
        const QString liste = natifC("Listes/Moteur.LST");
        QProcess programme;
        programme.start(QStringLiteral(TAVELINX_BIN_DIR "/fin_liste_tenue"), {liste, partage});
        // The bound is 5 s; the rest is a loaded machine's margin.
        QVERIFY2(programme.waitForFinished(30000), "le programme ne finit pas");
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
        QCOMPARE(lireOctets(liste), attendu);
        const QString erreurs = QString::fromLocal8Bit(programme.readAllStandardError());
        QCOMPARE(erreurs.contains(EcrituresFormateur::nonEcrit(QStringLiteral("C:\\Listes\\Moteur.LST"))), dit);
    }
};

QTEST_MAIN(TstEcrivainFond)
#include "tst_ecrivain_fond.moc"
