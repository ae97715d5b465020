// The background writer's end: what was asked is done when the disk
// answers; a writer that a share holds past the end's bound is given up
// (what still waits is dropped, nothing asked later is done) and waited
// for by no one, its destructor included.
#include "EcrivainFond.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "FilsActifs.h"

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
};

QTEST_MAIN(TstEcrivainFond)
#include "tst_ecrivain_fond.moc"
