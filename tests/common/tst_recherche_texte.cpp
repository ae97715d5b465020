// The text search keeps only the newest request: the answer of an older
// request, or of one cancelled, is dropped and counted, even when it comes
// after the newer one's; destroyed while a read runs, it does not wait for it;
// its connections count for their base while they are open.
#include "EnvironnementTest.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "FilsActifs.h"
#include "LecteursBase.h"
#include "RechercheTexte.h"
#include "VerrouBase.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <chrono>
#include <future>
#include <memory>

namespace {
const QString base = QStringLiteral("C:\\Textes.mdb");
}

class TstRechercheTexte : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { RechercheTexte::PassageLecture::fixer({}); }
    void init()
    {
        EnvironnementTest::nouveau();
        QVERIFY(FabriqueBaseTexte::creer(FichiersTest::natifC(QStringLiteral("Textes.mdb")),
                                         {{QStringLiteral("21"),
                                           {{QStringLiteral("V101"), FabriqueBaseTexte::rtf(QStringLiteral("un"))},
                                            {QStringLiteral("V102"), FabriqueBaseTexte::rtf(QStringLiteral("deux"))}}}}));
    }

    // The first read is held on its worker while the newer request (or a
    // cancel) comes; once let go, its answer is dropped.
    void seuleLaDerniereCompte_data()
    {
        QTest::addColumn<bool>("annuler");
        QTest::newRow("une demande plus récente") << false;
        QTest::newRow("demande annulée") << true;
    }
    void seuleLaDerniereCompte()
    {
        QFETCH(bool, annuler);
        RechercheTexte recherche(1000);
        QSemaphore entree, sortie;
        RechercheTexte::PassageLecture::fixer([&entree, &sortie](const RequeteTexte& requete) {
            if (requete.entree == u"V101") {
                entree.release();
                sortie.acquire();
            }
        });
        QSignalSpy lue(&recherche, &RechercheTexte::lue);
        recherche.demander(base, {QStringLiteral("21"), QStringLiteral("V101")});
        QVERIFY(entree.tryAcquire(1, 10000));
        quint64 seconde = 0;
        if (annuler) {
            recherche.annuler();
        } else {
            seconde = recherche.demander(base, {QStringLiteral("21"), QStringLiteral("V102")});
            QTRY_COMPARE(lue.size(), 1);
        }
        sortie.release();
        QTRY_COMPARE(recherche.ecartees(), 1);
        QCOMPARE(lue.size(), annuler ? 0 : 1);
        QVERIFY(!recherche.enCours());
        if (!annuler) {
            QCOMPARE(lue[0][0].toULongLong(), seconde);
            const auto lecture = lue[0][1].value<ControleDonnees::Lecture>();
            QVERIFY(lecture.reussie);
            QCOMPARE(lecture.lignes.size(), 1);
            QStringList valeurs;
            for (const QVariant& v : lecture.lignes[0])
                valeurs << v.toString();
            QVERIFY2(valeurs.join(u'|').contains(QStringLiteral("V102")), qPrintable(valeurs.join(u'|')));
        }
    }

    // Closed while another program holds the base and a read waits for it:
    // the close returns at once, the window's thread goes on turning while
    // the read still waits, and each connection closes once its read ends;
    // the next request opens the base again.
    void fermerPendantQuUnAutreTientLaBase()
    {
        const QString natif = FichiersTest::natifC(QStringLiteral("Textes.mdb"));
        const QString nomAutre = QStringLiteral("autre-programme");
        {
            QSqlDatabase autre = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomAutre);
            autre.setDatabaseName(natif);
            QVERIFY(autre.open());
            QSqlQuery q(autre);
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            // The base's own wait, long enough that only a close that does
            // not wait for the read lets the test go on before its end.
            RechercheTexte recherche(60000);
            QSemaphore entree;
            RechercheTexte::PassageLecture::fixer([&entree](const RequeteTexte&) { entree.release(); });
            QSignalSpy lue(&recherche, &RechercheTexte::lue);
            recherche.demander(base, {QStringLiteral("21"), QStringLiteral("V101")});
            QVERIFY(entree.tryAcquire(1, 10000));
            recherche.fermer();
            bool tour = false;
            QTimer::singleShot(0, &recherche, [&tour] { tour = true; });
            QTRY_VERIFY(tour);
            // Its read still waits, its connection holding the base.
            QTRY_VERIFY(VerrouBase::baseEnUsage(natif));
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            QTRY_VERIFY(!VerrouBase::baseEnUsage(natif));
            QCOMPARE(lue.size(), 0);
            const quint64 numero = recherche.demander(base, {QStringLiteral("21"), QStringLiteral("V102")});
            QTRY_COMPARE(lue.size(), 1);
            QCOMPARE(lue[0][0].toULongLong(), numero);
            QVERIFY(lue[0][1].value<ControleDonnees::Lecture>().reussie);
            QTRY_COMPARE(recherche.ecartees(), 1);
            autre.close();
        }
        QSqlDatabase::removeDatabase(nomAutre);
    }

    // A worker's open connection counts for its base (LecteursBase) until
    // it is closed, and a read counts from its start: asked to close, or
    // the search destroyed, while a read is held, once that read ends; a
    // read of another base, as the worker leaves the first. A wait for the base's readers then ends, the base
    // no longer in use.
    void lecteursDeLaBase_data()
    {
        QTest::addColumn<QString>("fin");
        QTest::addColumn<bool>("fermeeAvant");
        QTest::newRow("fermeture") << QStringLiteral("fermer") << false;
        QTest::newRow("destruction") << QStringLiteral("detruire") << false;
        QTest::newRow("autre base") << QStringLiteral("autre") << false;
        // The read that opens the base again counts from its start.
        QTest::newRow("lecture qui rouvre la base") << QStringLiteral("fermer") << true;
    }
    void lecteursDeLaBase()
    {
        QFETCH(QString, fin);
        QFETCH(bool, fermeeAvant);
        const QString natif = FichiersTest::natifC(QStringLiteral("Textes.mdb"));
        QVERIFY(FabriqueBaseTexte::creer(
            FichiersTest::natifC(QStringLiteral("Autres.mdb")),
            {{QStringLiteral("21"), {{QStringLiteral("V102"), FabriqueBaseTexte::rtf(QStringLiteral("autre"))}}}}));
        auto recherche = std::make_unique<RechercheTexte>(1000);
        QSignalSpy lue(recherche.get(), &RechercheTexte::lue);
        recherche->demander(base, {QStringLiteral("21"), QStringLiteral("V101")});
        QTRY_COMPARE(lue.size(), 1);
        QVERIFY(!LecteursBase::attendreDepart(natif, 0));
        if (fermeeAvant) {
            recherche->fermer();
            QTRY_VERIFY(LecteursBase::attendreDepart(natif, 0));
        }
        const auto loquet = FilsActifs::Loquet::nouveau();
        const auto lacher = qScopeGuard([loquet] { loquet->ouvrir(); });
        RechercheTexte::PassageLecture::fixer([loquet](const RequeteTexte&) { loquet->tenir(); });
        recherche->demander(fin == QStringLiteral("autre") ? QStringLiteral("C:\\Autres.mdb") : base,
                            {QStringLiteral("21"), QStringLiteral("V102")});
        QTRY_COMPARE(loquet->tenus(), 1);
        if (fin == QStringLiteral("fermer"))
            recherche->fermer();
        else if (fin == QStringLiteral("detruire"))
            recherche.reset();
        auto depart = std::async(std::launch::async, [natif] { return LecteursBase::attendreDepart(natif, 30000); });
        QTRY_COMPARE(LecteursBase::attentes(), 1);
        QVERIFY(!LecteursBase::attendreDepart(natif, 0));
        loquet->ouvrir();
        QTRY_VERIFY(depart.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        QVERIFY(depart.get());
        QVERIFY(LecteursBase::attendreDepart(natif, 0));
        QVERIFY(!VerrouBase::baseEnUsage(natif));
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
    }

    // Destroyed while a read is held on its worker: the destruction returns
    // while the read is still held; let go, the read ends, answering no one,
    // each worker closes and removes its connection and ends on its own.
    void destructionPendantUneLecture()
    {
        const int avant = FilsActifs::nommes(QStringLiteral("RechercheTexte"));
        auto loquet = FilsActifs::Loquet::nouveau();
        auto recherche = std::make_unique<RechercheTexte>(1000);
        RechercheTexte::PassageLecture::fixer([loquet](const RequeteTexte&) { loquet->tenir(); });
        QSignalSpy lue(recherche.get(), &RechercheTexte::lue);
        recherche->demander(base, {QStringLiteral("21"), QStringLiteral("V101")});
        QTRY_COMPARE(loquet->arrives(), 1);
        QCOMPARE(FilsActifs::nommes(QStringLiteral("RechercheTexte")), avant + 2);
        QVERIFY(FilsActifs::detruitSansAttendre(*loquet, [&] { recherche.reset(); }));
        QTRY_COMPARE(FilsActifs::nommes(QStringLiteral("RechercheTexte")), avant);
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(lue.size(), 0);
        // The text bases' connections of the workers are gone.
        QCOMPARE(QSqlDatabase::connectionNames().filter(QStringLiteral("basetexte-")), QStringList());
    }
};

TAVELINX_TEST_MAIN(TstRechercheTexte)
#include "tst_recherche_texte.moc"
