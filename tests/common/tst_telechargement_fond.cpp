// A download on a worker thread while the window goes on: the end is told
// once, a failure leaves no file, and an abandoned fetch (or a newer one)
// is never told and leaves nothing behind, even from a server that hangs.
#include "AttenteSignal.h"
#include "EnvironnementTest.h"
#include "CarteLecteurs.h"
#include "FichiersTest.h"
#include "ReglagesRegistre.h"
#include "ServeurBoucle.h"
#include "ServeurMuet.h"
#include "TelechargementFond.h"
#include "TemporairePrive.h"

#include <QApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace FichiersTest;

class TstTelechargementFond : public QObject {
    Q_OBJECT

    static QStringList restes() { return entrees(TemporairePrive::dossier(QStringLiteral("Essai"))); }
    // A web site holding one file "vue".
    static std::unique_ptr<ServeurBoucle> site(const QByteArray& vue)
    {
        static int n = 0;
        const QString dossier = EnvironnementTest::racine() + QStringLiteral("/site-fond-%1").arg(++n);
        ecrireOctets(dossier + "/vue", vue);
        return ServeurBoucle::web(dossier);
    }

private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    void reussiteEtEchec()
    {
        const auto serveur = site("contenu de la vue");
        QVERIFY(serveur);
        TelechargementFond t(QStringLiteral("Essai"));
        QSignalSpy fin(&t, &TelechargementFond::termine);

        t.demarrer(serveur->url() + "vue");
        QVERIFY(t.enCours());
        QCOMPARE(t.adresse(), serveur->url() + "vue");
        AttenteSignal::jusquA(fin);
        QCOMPARE(fin.size(), 1);
        QVERIFY(!t.enCours());
        QCOMPARE(fin[0][0].toString(), serveur->url() + "vue");
        const QString fichier = fin[0][1].toString();
        QCOMPARE(lireOctets(fichier), "contenu de la vue");
        QFile::remove(fichier);

        t.demarrer(serveur->url() + "absente");
        QTRY_COMPARE(fin.size(), 2);
        QCOMPARE(fin[1][1].toString(), QString());
        QVERIFY(restes().isEmpty());
    }

    // The worker touches none of the program's settings: a fetch that is
    // the first to run after they were set up afresh (as a new test, or a
    // newly started program, has them) leaves them to this thread.
    void reglagesLaissesALaFenetre()
    {
        const auto serveur = site("contenu");
        QVERIFY(serveur);
        EnvironnementTest::nouveau();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        TelechargementFond t(QStringLiteral("Essai"));
        QSignalSpy fin(&t, &TelechargementFond::termine);
        t.demarrer(serveur->url() + "vue");
        AttenteSignal::jusquA(fin);
        QCOMPARE(fin.size(), 1);
        QFile::remove(fin[0][1].toString());
        ReglagesRegistre& r = ReglagesRegistre::courant();
        QVERIFY(r.EcritReglage("Essai", "Section", "Cle", "valeur"));
        QCOMPARE(r.LitReglage("Essai", "Section", "Cle"), "valeur");
        QCOMPARE(versNatif("C:\\x"), EnvironnementTest::racineC() + "/x");
    }

    // Only the web: another scheme is refused when the caller says so.
    void schemaRefuse()
    {
        ecrireOctets(natifC("secret"), "secret");
        TelechargementFond t(QStringLiteral("Essai"));
        QSignalSpy fin(&t, &TelechargementFond::termine);
        Telechargement::Options web;
        web.protocoles = "http,https";
        t.demarrer("file://" + natifC("secret"), web);
        AttenteSignal::jusquA(fin);
        QCOMPARE(fin.size(), 1);
        QCOMPARE(fin[0][1].toString(), QString());
        QVERIFY(restes().isEmpty());
    }

    // A server that hangs: abandoning, starting another fetch, or the end
    // of the object leave no file and tell nothing.
    void abandons()
    {
        ServeurMuet muet;
        QVERIFY(muet.port());
        const auto serveur = site("la bonne");
        QVERIFY(serveur);
        {
            TelechargementFond t(QStringLiteral("Essai"));
            QSignalSpy fin(&t, &TelechargementFond::termine);
            t.demarrer(muet.url() + "vue");
            QTRY_COMPARE(muet.connexions(), 1);
            t.abandonner();
            QVERIFY(!t.enCours());

            t.demarrer(muet.url() + "autre");
            QTRY_COMPARE(muet.connexions(), 2);
            t.demarrer(serveur->url() + "vue"); // replaces the hanging one
            AttenteSignal::jusquA(fin);
            QCOMPARE(fin.size(), 1);
            QCOMPARE(fin[0][0].toString(), serveur->url() + "vue");
            QFile::remove(fin[0][1].toString());

            // The abandoned fetches end within about a second, untold: once
            // every worker has ended, only the good fetch was told.
            QTRY_COMPARE_WITH_TIMEOUT(t.findChildren<QFutureWatcherBase*>().size(), 0, 5000);
            QCOMPARE(fin.size(), 1);

            t.demarrer(muet.url() + "derniere");
            QTRY_COMPARE(muet.connexions(), 3);
        } // destroyed while it hangs
        QTRY_VERIFY_WITH_TIMEOUT(restes().isEmpty(), 5000);
    }
};

TAVELINX_TEST_MAIN(TstTelechargementFond)
#include "tst_telechargement_fond.moc"
