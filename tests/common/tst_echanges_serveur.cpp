// The server worker against real loopback servers: commands queued and
// answered in order, the window's event loop served while the server works,
// a cancel at every stage of a transfer, servers that stop answering or
// list too much, and an owner closed while commands wait or while one is
// held on the worker: the owner does not wait for the worker, no crash, no
// partial file in place of a good one, no thread left running.
#include "CadenceProgression.h"
#include "EchangesServeur.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "FilsActifs.h"
#include "ServeurBoucle.h"
#include "TemporairePrive.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <csignal>

using namespace FichiersTest;
using Genre = EchangesServeur::Genre;
using Resultat = EchangesServeur::Resultat;

namespace {
const QString utilisateur = QStringLiteral("formateur");
const QString motDePasse = QStringLiteral("Mdp-Secret-42");

// The server workers of this process.
int fils()
{
    return FilsActifs::echanges();
}

QByteArray contenu(int taille, char graine)
{
    QByteArray b(taille, Qt::Uninitialized);
    for (int i = 0; i < taille; ++i)
        b[i] = char(graine + i % 23);
    return b;
}

// Results by command number.
QHash<int, Resultat> parNumero(const QSignalSpy& fin)
{
    QHash<int, Resultat> r;
    for (const QList<QVariant>& a : fin) {
        const auto res = a.at(0).value<Resultat>();
        r.insert(res.numero, res);
    }
    return r;
}
}

class TstEchangesServeur : public QObject {
    Q_OBJECT

    QTemporaryDir m_site;
    QTemporaryDir m_local;
    int m_filsAuDebut = 0;

    EchangesServeur::Compte compte(const ServeurBoucle& s) const
    {
        EchangesServeur::Compte c;
        c.hote = s.hote();
        c.utilisateur = utilisateur;
        c.motDePasse = motDePasse;
        return c;
    }
    QString site(const QString& r) const { return m_site.filePath(r); }
    QString local(const QString& r) const { return m_local.filePath(r); }

private Q_SLOTS:
    void initTestCase() { QCOMPARE(fils(), 0); }
    void init()
    {
        for (QTemporaryDir* d : {&m_site, &m_local}) {
            QDir(d->path()).removeRecursively();
            QDir().mkpath(d->path());
        }
    }
    // Every test leaves no worker behind.
    void cleanup() { QTRY_COMPARE_WITH_TIMEOUT(fils(), m_filsAuDebut, 5000); }

    // Commands given at once run in order; each result says what the server did.
    void commandesEnFile()
    {
        ecrireOctets(site("a lire.bin"), contenu(5000, 'a'));
        ecrireOctets(local("envoi.bin"), contenu(7000, 'e'));
        const auto serveur = ServeurBoucle::ftp(m_site.path(), utilisateur, motDePasse);
        QVERIFY(serveur);
        EchangesServeur e(compte(*serveur));
        QSignalSpy fin(&e, &EchangesServeur::termine);

        const int connexion = e.connecter();
        const int dossier = e.creerDossier(QStringLiteral("/Salle B"));
        const int envoi = e.envoyer(local("envoi.bin"), QStringLiteral("/Salle B/vue 1.bin"));
        const int liste = e.lister(QStringLiteral("/Salle B/"));
        const int reception = e.recevoir(QStringLiteral("/a lire.bin"), local("recu.bin"));
        const int taille = e.taille(QStringLiteral("/a lire.bin"));
        const int renommage = e.renommer(QStringLiteral("/Salle B/vue 1.bin"), QStringLiteral("/vue 2.bin"));
        const int suppression = e.supprimerFichier(QStringLiteral("/a lire.bin"));
        const int suppressionDossier = e.supprimerDossier(QStringLiteral("/Salle B"));
        const int absent = e.recevoir(QStringLiteral("/absent.bin"), local("absent.bin"));
        QCOMPARE(e.enCours().size(), 10);
        QVERIFY(e.occupe());

        QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 10, 20000);
        QVERIFY(!e.occupe());
        QList<int> ordre;
        for (const QList<QVariant>& a : fin)
            ordre << a.at(0).value<Resultat>().numero;
        QCOMPARE(ordre, (QList<int>{connexion, dossier, envoi, liste, reception, taille, renommage, suppression,
                                    suppressionDossier, absent}));
        const auto r = parNumero(fin);
        QCOMPARE(r[connexion].dossier, QStringLiteral("/"));
        for (int n : {connexion, dossier, envoi, liste, reception, taille, renommage, suppression, suppressionDossier})
            QVERIFY2(r[n].reussi, qPrintable(r[n].erreur));
        QCOMPARE(r[liste].dossier, QStringLiteral("/Salle B"));
        QCOMPARE(r[liste].entrees.size(), 1);
        QCOMPARE(r[liste].entrees[0].nom, QStringLiteral("vue 1.bin"));
        QCOMPARE(r[taille].taille, 5000);
        QCOMPARE(r[reception].fichier, local("recu.bin"));
        QCOMPARE(lireOctets(local("recu.bin")), contenu(5000, 'a'));
        QCOMPARE(lireOctets(site("vue 2.bin")), contenu(7000, 'e'));
        QVERIFY(!QFile::exists(site("a lire.bin")));
        QVERIFY(!QFileInfo::exists(site("Salle B")));
        QVERIFY(!r[absent].reussi);
        QVERIFY(!r[absent].erreur.isEmpty());
        QVERIFY(!r[absent].erreur.contains(motDePasse));
        QVERIFY(!QFile::exists(local("absent.bin")));
        QCOMPARE(entrees(m_local.path()), (QStringList{"envoi.bin", "recu.bin"}));
    }

    // A download in place of a local file: the new content takes its place
    // whole and keeps its permissions; a new file gets the usual ones; and
    // one that fails leaves the old file, and nothing beside it.
    void receptionALaPlaceDUnFichier_data()
    {
        QTest::addColumn<bool>("existant");
        QTest::addColumn<bool>("reussite");
        QTest::newRow("fichier remplacé") << true << true;
        QTest::newRow("nouveau fichier") << false << true;
        QTest::newRow("échec, fichier gardé") << true << false;
    }
    void receptionALaPlaceDUnFichier()
    {
        QFETCH(bool, existant);
        QFETCH(bool, reussite);
        ecrireOctets(site("vue.bin"), contenu(300000, 'v'));
        const auto droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        if (existant) {
            ecrireOctets(local("vue.bin"), "ancienne");
            QVERIFY(QFile::setPermissions(local("vue.bin"), droits));
        }
        const auto serveur = ServeurBoucle::ftp(m_site.path(), utilisateur, motDePasse);
        QVERIFY(serveur);
        EchangesServeur e(compte(*serveur));
        QSignalSpy fin(&e, &EchangesServeur::termine);
        e.recevoir(reussite ? QStringLiteral("/vue.bin") : QStringLiteral("/absente.bin"), local("vue.bin"));
        QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, 10000);
        QCOMPARE(fin.at(0).at(0).value<Resultat>().reussi, reussite);
        QCOMPARE(entrees(m_local.path()), existant || reussite ? QStringList({"vue.bin"}) : QStringList());
        if (reussite)
            QCOMPARE(lireOctets(local("vue.bin")), contenu(300000, 'v'));
        else
            QCOMPARE(lireOctets(local("vue.bin")), QByteArray("ancienne"));
        const auto vues = QFile::permissions(local("vue.bin")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                                    QFileDevice::ExeUser);
        if (existant)
            QCOMPARE(vues, droits);
        else
            QVERIFY(vues & QFileDevice::ReadOwner && vues & QFileDevice::WriteOwner);
    }

    // The window's event loop runs while the server works: timers fire
    // while a transfer is held in its middle, and progress comes a few
    // times a second, not once a block.
    void boucleServiePendantUnTransfert()
    {
        // The slow server moves its first two blocks of 64 KiB at once, then keeps its pace.
        ecrireOctets(site("lent.bin"), contenu(300000, 'l'));
        const auto serveur = ServeurBoucle::ftpLent(m_site.path(), utilisateur, motDePasse, 30000);
        QVERIFY(serveur);
        EchangesServeur e(compte(*serveur));
        QSignalSpy fin(&e, &EchangesServeur::termine);
        QSignalSpy progres(&e, &EchangesServeur::progression);
        int tics = 0;
        QTimer minuterie;
        connect(&minuterie, &QTimer::timeout, [&] { ++tics; });
        minuterie.start(20);
        e.recevoir(QStringLiteral("/lent.bin"), local("lent.bin"));
        QTRY_VERIFY_WITH_TIMEOUT(!progres.isEmpty() && progres.last().at(1).toLongLong() > 0, 240000);
        QVERIFY(fin.isEmpty());
        // The server stopped in the middle of the file: the transfer cannot
        // end until it goes on, and the timer fires meanwhile.
        const auto serveurPid = pid_t(serveur->processus());
        QVERIFY(::kill(serveurPid, SIGSTOP) == 0);
        auto reprendre = qScopeGuard([serveurPid] { ::kill(serveurPid, SIGCONT); });
        const int avant = tics;
        QTRY_VERIFY_WITH_TIMEOUT(tics >= avant + 3, 240000);
        QVERIFY(fin.isEmpty());
        reprendre.dismiss();
        QVERIFY(::kill(serveurPid, SIGCONT) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, 240000);
        QVERIFY(fin[0][0].value<Resultat>().reussi);
        QVERIFY(progres.size() >= 2);
        // Their pace is CadenceProgression's (cadenceProgression).
        QCOMPARE(progres.last().at(1).toLongLong(), 300000);
        QCOMPARE(lireOctets(local("lent.bin")), contenu(300000, 'l'));
    }

    // The pace of the progress the worker tells: the first report, then one
    // every 100 ms of its clock at most, and the complete transfer's always.
    void cadenceProgression_data()
    {
        QTest::addColumn<QList<qint64>>("instants");
        QTest::addColumn<QList<qint64>>("faits");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<bool>>("dits");
        QTest::newRow("blocs rapprochés")
            << QList<qint64>{0, 10, 20, 99, 100, 150, 205} << QList<qint64>{1, 2, 3, 4, 5, 6, 7} << qint64(100)
            << QList<bool>{true, false, false, false, true, false, true};
        QTest::newRow("la fin toujours dite")
            << QList<qint64>{0, 5, 6} << QList<qint64>{10, 100, 100} << qint64(100)
            << QList<bool>{true, true, true};
        QTest::newRow("total inconnu")
            << QList<qint64>{0, 50, 99, 100, 300} << QList<qint64>{10, 20, 30, 40, 50} << qint64(0)
            << QList<bool>{true, false, false, true, true};
        QTest::newRow("premier rapport tardif")
            << QList<qint64>{5000, 5001, 5100} << QList<qint64>{1, 2, 3} << qint64(100)
            << QList<bool>{true, false, true};
    }
    void cadenceProgression()
    {
        QFETCH(QList<qint64>, instants);
        QFETCH(QList<qint64>, faits);
        QFETCH(qint64, total);
        QFETCH(QList<bool>, dits);
        CadenceProgression cadence;
        QList<bool> obtenus;
        for (qsizetype i = 0; i < instants.size(); ++i)
            obtenus << cadence.aDire(instants[i], faits[i], total);
        QCOMPARE(obtenus, dits);
    }

    // A cancel at every stage of a download and an upload: nothing more is
    // told of it, the good file on each side stays whole, no partial copy is
    // left, and the next command of the queue runs.
    void annulationAChaqueEtape_data()
    {
        QTest::addColumn<bool>("envoi");
        QTest::addColumn<QString>("etape");
        for (const bool envoi : {false, true}) {
            for (const char* etape : {"en attente", "au depart", "en plein transfert", "fini non livre"})
                // The loopback server paces what it sends, not what it takes:
                // an upload is over before a cancel could reach its middle.
                if (!envoi || (qstrcmp(etape, "au depart") != 0 && qstrcmp(etape, "en plein transfert") != 0))
                    QTest::newRow(qPrintable(QString::fromLatin1(envoi ? "envoi " : "reception ") + QLatin1String(etape)))
                        << envoi << QString::fromLatin1(etape);
        }
    }
    void annulationAChaqueEtape()
    {
        QFETCH(bool, envoi);
        QFETCH(QString, etape);
        const QByteArray ancien = "le bon fichier";
        // Beyond the two blocks of 64 KiB the slow server moves at once.
        const QByteArray nouveau = contenu(etape == u"fini non livre" ? 3000 : 400000, 'n');
        ecrireOctets(site("vue.bin"), envoi ? ancien : nouveau);
        ecrireOctets(local("vue.bin"), envoi ? nouveau : ancien);
        ecrireOctets(site("petit.bin"), "petit");
        const auto serveur = ServeurBoucle::ftpLent(m_site.path(), utilisateur, motDePasse, 20000);
        QVERIFY(serveur);
        EchangesServeur e(compte(*serveur));
        QSignalSpy debut(&e, &EchangesServeur::commence);
        QSignalSpy progres(&e, &EchangesServeur::progression);
        QSignalSpy fin(&e, &EchangesServeur::termine);

        int avant = 0;
        if (etape == u"en attente")
            avant = e.recevoir(QStringLiteral("/petit.bin"), local("avant.bin"));
        const int n = envoi ? e.envoyer(local("vue.bin"), QStringLiteral("/vue.bin"))
                            : e.recevoir(QStringLiteral("/vue.bin"), local("vue.bin"));
        const int apres = e.recevoir(QStringLiteral("/petit.bin"), local("apres.bin"));

        if (etape == u"au depart") {
            QTRY_VERIFY(!debut.isEmpty());
        } else if (etape == u"en plein transfert") {
            QTRY_VERIFY_WITH_TIMEOUT(!progres.isEmpty() && progres.last().at(1).toLongLong() > 0, 10000);
        } else if (etape == u"fini non livre") {
            // The worker is done, but the window has not yet taken the result
            // (this thread runs no event meanwhile; the test's time-out bounds
            // the wait).
            const QString fait = envoi ? site("vue.bin") : local("vue.bin");
            while (lireOctets(fait) != nouveau)
                QThread::msleep(5);
            QCOMPARE(lireOctets(fait), nouveau);
        }
        e.annuler(n);
        QVERIFY(!e.enCours().contains(n));
        QTRY_VERIFY_WITH_TIMEOUT(!e.occupe(), 20000);

        for (const QList<QVariant>& a : fin)
            QVERIFY(a.at(0).value<Resultat>().numero != n);
        const auto r = parNumero(fin);
        QVERIFY(r.value(apres).reussi);
        if (avant)
            QVERIFY(r.value(avant).reussi);
        for (const QList<QVariant>& a : progres)
            if (a.at(0).toInt() == n)
                QVERIFY(a.at(1).toLongLong() <= nouveau.size());

        // Either side holds the old file or the whole new one, never a part.
        const QByteArray cible = envoi ? lireOctets(site("vue.bin")) : lireOctets(local("vue.bin"));
        QVERIFY2(cible == ancien || cible == nouveau, qPrintable(QString::number(cible.size())));
        if (etape != u"fini non livre")
            QCOMPARE(cible, ancien);
        QCOMPARE(lireOctets(envoi ? local("vue.bin") : site("vue.bin")), envoi ? nouveau : nouveau);
        QStringList attendus{"apres.bin", "vue.bin"};
        if (avant)
            attendus.insert(1, "avant.bin");
        QCOMPARE(entrees(m_local.path()), attendus);
        QCOMPARE(entrees(m_site.path()), (QStringList{"petit.bin", "vue.bin"}));
    }

    // A web fetch into a private file: the receiver gets it; a failed or
    // cancelled fetch leaves nothing in the private folder.
    void webDansUnFichierPrive()
    {
        ecrireOctets(site("page.txt"), "bonjour");
        const auto web = ServeurBoucle::web(m_site.path());
        QVERIFY(web);
        EchangesServeur e(QStringLiteral("EssaiEchanges"));
        QSignalSpy fin(&e, &EchangesServeur::termine);
        const int bon = e.telecharger(web->url() + "page.txt");
        const int absent = e.telecharger(web->url() + "absente.txt");
        const int annule = e.telecharger(web->url() + "page.txt");
        e.annuler(annule);
        QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 2, 10000);
        const auto r = parNumero(fin);
        QVERIFY(r[bon].reussi);
        QCOMPARE(lireOctets(r[bon].fichier), "bonjour");
        QVERIFY(!r[absent].reussi);
        QVERIFY(r[absent].fichier.isEmpty());
        QCOMPARE(entrees(TemporairePrive::dossier(QStringLiteral("EssaiEchanges"))),
                 QStringList{QFileInfo(r[bon].fichier).fileName()});
        QFile::remove(r[bon].fichier);
    }

    // A server that stops answering in the middle of a listing, and one
    // whose listing runs past 64 MB: the listing fails in its time, the
    // window goes on, and the worker ends with the object.
    void listagesHostiles_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::newRow("serveur muet en plein listage") << QStringLiteral("silent");
        QTest::newRow("listage de plus de 64 Mo") << QStringLiteral("giant");
    }
    void listagesHostiles()
    {
        QFETCH(QString, genre);
        const auto serveur = ServeurBoucle::ftpListe(m_site.path(), utilisateur, motDePasse, genre);
        QVERIFY(serveur);
        EchangesServeur::Compte c = compte(*serveur);
        c.delais = {3000, 2000};
        EchangesServeur e(c);
        QSignalSpy fin(&e, &EchangesServeur::termine);
        // The timer's ticks that came while the listing was still waiting.
        int tics = 0;
        QTimer minuterie;
        connect(&minuterie, &QTimer::timeout, [&] {
            if (fin.isEmpty())
                ++tics;
        });
        minuterie.start(20);
        e.lister(QStringLiteral("/"));
        QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, 60000);
        const Resultat r = fin[0][0].value<Resultat>();
        QVERIFY(!r.reussi);
        QVERIFY(r.entrees.isEmpty());
        QVERIFY(!r.erreur.isEmpty());
        QVERIFY(tics > 0);
    }

    // The owner closed while three transfers wait behind a running one:
    // nothing more is told, the worker is gone at once, the local files are
    // the good ones and no partial copy is left on either side.
    void proprietaireFermeAvecTroisCommandesEnFile()
    {
        for (const char* nom : {"un", "deux", "trois", "quatre"}) {
            ecrireOctets(site(QString::fromLatin1(nom)), contenu(40000, 's'));
            ecrireOctets(local(QString::fromLatin1(nom)), "bon");
        }
        ecrireOctets(local("envoi"), contenu(40000, 'u'));
        const auto serveur = ServeurBoucle::ftpLent(m_site.path(), utilisateur, motDePasse, 10000);
        QVERIFY(serveur);
        auto* fenetre = new QWidget;
        auto* e = new EchangesServeur(compte(*serveur), QStringLiteral("EssaiEchanges"), fenetre);
        QSignalSpy fin(e, &EchangesServeur::termine);
        QSignalSpy progres(e, &EchangesServeur::progression);
        e->recevoir(QStringLiteral("/un"), local("un"));
        e->envoyer(local("envoi"), QStringLiteral("/deux"));
        e->recevoir(QStringLiteral("/trois"), local("trois"));
        e->telecharger(QStringLiteral("ftp://127.0.0.1:%1/quatre").arg(serveur->port()));
        QTRY_VERIFY_WITH_TIMEOUT(!progres.isEmpty(), 10000);
        QTRY_COMPARE(fils(), m_filsAuDebut + 1);
        // The running transfer is dropped, not waited for, and the waiting
        // ones never start: the local files stay the good ones.
        delete fenetre;
        QTRY_COMPARE_WITH_TIMEOUT(fils(), m_filsAuDebut, 20000);
        QCOMPARE(fin.size(), 0);
        for (const char* nom : {"un", "trois", "quatre"})
            QCOMPARE(lireOctets(local(QString::fromLatin1(nom))), "bon");
        QCOMPARE(entrees(m_local.path()), (QStringList{"deux", "envoi", "quatre", "trois", "un"}));
        QCOMPARE(lireOctets(site("deux")), contenu(40000, 's'));
        QVERIFY(entrees(TemporairePrive::dossier(QStringLiteral("EssaiEchanges"))).isEmpty());
    }

    // The owner destroyed while the worker is held at the start of a
    // download, another one waiting: the destruction returns while the
    // worker is still held; let go, the worker ends the command as
    // cancelled, on its own, telling no one: the local file stays the good
    // one, the private file of the waiting fetch is gone, no thread is left.
    void destructionPendantUneCommandeRetenue()
    {
        ecrireOctets(site("vue"), contenu(40000, 'v'));
        ecrireOctets(local("vue"), "bon");
        const auto serveur = ServeurBoucle::ftp(m_site.path(), utilisateur, motDePasse);
        QVERIFY(serveur);
        auto loquet = FilsActifs::Loquet::nouveau();
        EchangesServeur::Passage::fixer([loquet](int) { loquet->tenir(); });
        const auto retrait = qScopeGuard([] { EchangesServeur::Passage::fixer({}); });
        auto* e = new EchangesServeur(compte(*serveur), QStringLiteral("EssaiEchanges"));
        QSignalSpy fin(e, &EchangesServeur::termine);
        e->recevoir(QStringLiteral("/vue"), local("vue"));
        e->telecharger(QStringLiteral("ftp://127.0.0.1:%1/vue").arg(serveur->port()));
        QTRY_COMPARE(loquet->arrives(), 1);
        QCOMPARE(fils(), m_filsAuDebut + 1);
        QVERIFY(FilsActifs::detruitSansAttendre(*loquet, [&] { delete e; }));
        QTRY_COMPARE_WITH_TIMEOUT(fils(), m_filsAuDebut, 20000);
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QCOMPARE(loquet->arrives(), 1);
        QCOMPARE(fin.size(), 0);
        QCOMPARE(lireOctets(local("vue")), "bon");
        QCOMPARE(entrees(m_local.path()), QStringList{"vue"});
        QVERIFY(entrees(TemporairePrive::dossier(QStringLiteral("EssaiEchanges"))).isEmpty());
    }

    // A login refused: the command fails with words fit for a log, without
    // the password; the next command tries again.
    void identifiantRefuse()
    {
        const auto serveur = ServeurBoucle::ftp(m_site.path(), utilisateur, motDePasse);
        QVERIFY(serveur);
        EchangesServeur::Compte c = compte(*serveur);
        c.motDePasse = QStringLiteral("Faux-Secret-99");
        EchangesServeur e(c);
        QSignalSpy fin(&e, &EchangesServeur::termine);
        e.lister(QStringLiteral("/"));
        e.creerDossier(QStringLiteral("/x"));
        QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 2, 20000);
        for (const QList<QVariant>& a : fin) {
            const Resultat r = a.at(0).value<Resultat>();
            QVERIFY(!r.reussi);
            QVERIFY(r.erreur.contains(QStringLiteral("refuse")));
            QVERIFY(!r.erreur.contains(QStringLiteral("Faux-Secret-99")));
        }
        QVERIFY(!QFileInfo::exists(site("x")));
    }
};

TAVELINX_TEST_MAIN(TstEchangesServeur)
#include "tst_echanges_serveur.moc"
