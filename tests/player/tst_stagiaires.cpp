// The trainee screens: the command file "vueelev.vus" and its upload as
// "FicVue" into the classroom folder of a real loopback FTP server (active
// mode, ASCII), key S that switches them on and off, the commands BLOC,
// DEBLOC and End, and the failures: a wrong password, a missing classroom,
// a command file that cannot be written, a server that never answers and
// one that stops in the middle of the upload. The uploads run on a thread
// of their own: the player takes keys while the server keeps silent, a
// newer command takes the place of one waiting, and "End" still reaches the
// server when the player ends in the middle of an upload.
#include "CoursDEssai.h"
#include "DossierProgramme.h"
#include "EnvoiStagiaires.h"
#include "GestesDEssai.h"
#include "PUTsurFTP.h"
#include "Quitter.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "ServeurMuet.h"
#include "TelecStagiaire.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

using namespace CoursDEssai;
using namespace GestesDEssai;

// Until the uploads given so far ended (a few seconds at most here).
#define ATTENDRE_ENVOIS() QTRY_VERIFY_WITH_TIMEOUT(!EnvoiStagiaires::courant().occupe(), 240000)

namespace {
const QString utilisateur = QStringLiteral("salle");
const QString motDePasse = QStringLiteral("Mdp-Stagiaires-7");
// FTP time-outs that no upload reaches within a test: an upload to the silent
// server ends when the test closes its connection (ServeurMuet::couper).
constexpr int sansFin = 600000;
}

namespace {
// Tells `vu` of every widget that moves while it lives, with where it was.
class GuetDeplacements : public QObject {
public:
    explicit GuetDeplacements(std::function<void(QObject*, const QPoint&)> vu)
        : m_vu(std::move(vu))
    {
        qApp->installEventFilter(this);
    }
    ~GuetDeplacements() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Move)
            m_vu(objet, static_cast<QMoveEvent*>(evenement)->oldPos());
        return false;
    }

private:
    std::function<void(QObject*, const QPoint&)> m_vu;
};
}

class TstStagiaires : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_site;
    QString m_journal;
    std::unique_ptr<ServeurBoucle> m_serveur;

    // What the server holds, its line end aside (an ASCII upload is stored
    // with the server's own line ends); "<absent>" when there is no file.
    QByteArray ficVue(const QString& salle = QStringLiteral("DEF")) const
    {
        const QByteArray o = lireOctets(m_site.filePath(salle + "/FicVue"));
        return o.endsWith("\r\n") ? o.chopped(2) : o.endsWith('\n') ? o.chopped(1) : o;
    }
    static QByteArray fichierLocal() { return lireOctets(DossierProgramme::natif() + "/vueelev.vus"); }
    QStringList journal() const { return QString::fromUtf8(lireOctets(m_journal)).split(u'\n', Qt::SkipEmptyParts); }
    // Back to the test's server and settings, "End" reaches the stations
    // and the marker shows.
    void finAvecLeBonServeur(MonLatte& m) const
    {
        m.reglages().motDePasse = motDePasse;
        m.reglages().salle = "DEF";
        m.reglages().serveur = m_serveur->hote();
        QString fin = "End";
        TelecStagiaire(m.stagiaires(), fin);
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("End$"));
        QVERIFY(controle<QLabel>(m, "Istag")->isVisible());
    }
    // The server that takes connections and never answers, as the course
    // server for the commands that follow, with short time-outs.
    static void versLeMuet(MonLatte& m, const ServeurMuet& muet, int delaiMs)
    {
        PUTsurFTP::delais() = {delaiMs, delaiMs};
        m.reglages().serveur = QStringLiteral("127.0.0.1:%1").arg(muet.port());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_journal = m_site.filePath("journal.txt");
        m_serveur = ServeurBoucle::ftp(m_site.path(), utilisateur, motDePasse, m_journal);
        QVERIFY(m_serveur);
    }

    void init()
    {
        preparer();
        reglage("Configuration", "WEB", "0");
        reglage("FichierEleve", "SvrAd", m_serveur->hote());
        reglage("FichierEleve", "SvrID", utilisateur);
        reglage("FichierEleve", "Salle", "DEF");
        QVERIFY(Secrets::ecrit("Tavelinx", "FichierEleve", "SvrPW", motDePasse));
        QDir(m_site.filePath("DEF")).removeRecursively();
        QVERIFY(QDir().mkpath(m_site.filePath("DEF")));
        QFile::remove(m_journal);
        PUTsurFTP::delais() = {5000, 5000};
        QVERIFY(QDir().mkpath(DossierProgramme::natif()));
        ecrireCours(QStringLiteral("Tavelinx/21 Moteur.SQD"), QStringLiteral("C:\\Tavelinx\\21"), 10);
    }
    void cleanup()
    {
        ATTENDRE_ENVOIS();
        VERIFIER_DIALOGUES();
    }

    void toucheS()
    {
        const auto m = demarrerA(1);
        QVERIFY(!m->etat().StagiaireON);
        QCOMPARE(ficVue(), QByteArray("<absent>"));

        // On: the view shown goes to the stations.
        touche(*m, 'S');
        QVERIFY(m->etat().StagiaireON);
        QCOMPARE(fichierLocal(), QByteArray("21\\V0102$\r\n"));
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0102$"));
        QVERIFY(controle<QLabel>(m, "Istag")->isVisible());
        // The settings dialog came and went; the housekeeping timer runs.
        QVERIFY(!m->autresFenetres().fenetre<Quitter>() || !m->autresFenetres().fenetre<Quitter>()->chargee());
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        QCOMPARE(m->navigation().etap(), 1);

        // Active mode, ASCII, into the classroom folder, one connection each.
        const QStringList commandes = journal();
        QVERIFY2(commandes.contains("TYPE A"), qPrintable(commandes.join(" | ")));
        QVERIFY(commandes.contains("CWD DEF") || commandes.contains("CWD /DEF"));
        QVERIFY(commandes.contains("STOR FicVue") || commandes.contains("STOR /DEF/FicVue"));
        QVERIFY(std::any_of(commandes.begin(), commandes.end(),
                            [](const QString& c) { return c.startsWith("PORT ") || c.startsWith("EPRT "); }));
        QVERIFY(!commandes.contains("PASV") && !commandes.contains("EPSV"));
        QCOMPARE(commandes.count("PASS ***"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(journal().contains("QUIT"), 240000);

        // Each view shown follows.
        touche(*m, VK::SPACE);
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0103$"));
        clic(*m, controle<QLabel>(m, "Vue"), Qt::LeftButton);
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0102$"));
        QVERIFY(controle<QLabel>(m, "Istag")->isVisible());

        // Off: "End", the marker hidden, the entry shown again, nothing more sent.
        touche(*m, 'S');
        QVERIFY(!m->etat().StagiaireON);
        QCOMPARE(fichierLocal(), QByteArray("End$\r\n"));
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("End$"));
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
        touche(*m, VK::SPACE);
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("End$"));
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
        QCOMPARE(fins(), 0);
    }

    void toucheSRegleLeDialogue()
    {
        // Key S sets the dialog's switch and red cross while its panel is
        // over the dialog, and gives the command then: seen as the panel
        // leaves the dialog, the command file written.
        const auto m = demarrerA(0);
        QString etat;
        GuetDeplacements guet([&](QObject* objet, const QPoint& avant) {
            const Quitter* q = m->autresFenetres().fenetre<Quitter>();
            if (q && objet == q->Frame3 && avant.x() == 0)
                etat = QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(QString::fromLatin1(fichierLocal().trimmed()))
                           .arg(q->Check2->isChecked())
                           .arg(q->Frame3->isVisible())
                           .arg(q->Line1->isVisible())
                           .arg(q->Line2->isVisible());
        });
        touche(*m, 'S');
        QCOMPARE(etat, "21\\V0101$ 1 1 0 0");
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0101$"));
        etat.clear();
        touche(*m, 'S');
        QCOMPARE(etat, "End$ 0 1 1 1");
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("End$"));
        QVERIFY(!m->autresFenetres().fenetre<Quitter>() || !m->autresFenetres().fenetre<Quitter>()->chargee());
    }

    void commandes_data()
    {
        QTest::addColumn<QString>("chose");
        QTest::addColumn<QString>("apres");
        QTest::newRow("vue") << "V0104" << "21\\V0104";
        QTest::newRow("BLOC") << "BLOC" << "BLOC";
        QTest::newRow("DEBLOC") << "DEBLOC" << "DEBLOC";
        QTest::newRow("End") << "End" << "End";
        QTest::newRow("end en minuscules : une vue") << "end" << "21\\end";
        QTest::newRow("photo") << "PA12" << "21\\PA12";
    }
    void commandes()
    {
        QFETCH(QString, chose);
        QFETCH(QString, apres);
        const auto m = demarrerA(0);
        TelecStagiaire(m->stagiaires(), chose);
        QCOMPARE(chose, apres);
        QCOMPARE(fichierLocal(), apres.toLatin1() + "$\r\n");
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), apres.toLatin1() + "$");
        QVERIFY(controle<QLabel>(m, "Istag")->isVisible());
    }

    void echappeEnvoieEnd()
    {
        const auto m = demarrerA(3);
        touche(*m, 'S');
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0104$"));
        // The player waits for "End" to reach the server before it ends,
        // without holding the key's handler: the end comes from the event
        // loop, and meanwhile the window takes no key.
        touche(*m, VK::ESCAPE);
        QCOMPARE(fins(), 0);
        QVERIFY(EnvoiStagiaires::courant().enFin());
        QVERIFY(m->termine());
        touche(*m, VK::RIGHT);
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 240000);
        QCOMPARE(m->navigation().etap(), 3);
        QCOMPARE(ficVue(), QByteArray("End$"));
        QVERIFY(!QFile::exists(DossierProgramme::natif() + "/vueelev.vus"));
    }

    void echecs_data()
    {
        QTest::addColumn<QString>("reglage");
        QTest::addColumn<QString>("valeur");
        QTest::newRow("mauvais mot de passe") << "SvrPW" << "faux";
        QTest::newRow("salle absente du serveur") << "Salle" << "S99";
        QTest::newRow("serveur fermé") << "SvrAd" << "127.0.0.1:1";
        QTest::newRow("serveur mal écrit") << "SvrAd" << "ftp://serveur/";
    }
    void echecs()
    {
        QFETCH(QString, reglage);
        QFETCH(QString, valeur);
        if (reglage == "SvrPW")
            QVERIFY(Secrets::ecrit("Tavelinx", "FichierEleve", "SvrPW", valeur));
        else
            CoursDEssai::reglage("FichierEleve", reglage, valeur);
        const auto m = demarrerA(0);
        controle<QLabel>(m, "Istag")->show();
        QString vue = "V0105";
        TelecStagiaire(m->stagiaires(), vue);
        // The local file holds the command; nothing reached the stations.
        QCOMPARE(fichierLocal(), QByteArray("21\\V0105$\r\n"));
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("<absent>"));
        QCOMPARE(ficVue("S99"), QByteArray("<absent>"));
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
        // The next command, once the settings are right, goes through.
        finAvecLeBonServeur(*m);
    }

    void fichierLocalImpossibleAEcrire()
    {
        // The command file cannot be written: nothing is sent, so the
        // stations never get the previous command again in its place.
        const auto m = demarrerA(0);
        QString vue = "V0101";
        TelecStagiaire(m->stagiaires(), vue);
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0101$"));
        QFile::remove(m_journal);
        const QString teleCom = m->etat().TeleCom;
        m->etat().TeleCom = "C:\\Tavelinx\\21 Moteur.SQD\\vueelev.vus";
        QString autre = "V0102";
        TelecStagiaire(m->stagiaires(), autre);
        QCOMPARE(autre, "21\\V0102");
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0101$"));
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
        QVERIFY(!QFile::exists(m_journal));

        // Nor does the command that waited for the running upload: it is
        // older than the one that could not be written.
        ServeurMuet muet;
        QVERIFY(muet.port() != 0);
        versLeMuet(*m, muet, sansFin);
        m->etat().TeleCom = teleCom;
        QString bloquee = "V0103";
        TelecStagiaire(m->stagiaires(), bloquee);
        QTRY_COMPARE_WITH_TIMEOUT(muet.connexions(), 1, 240000);
        m->reglages().serveur = m_serveur->hote();
        QString enAttente = "V0104";
        TelecStagiaire(m->stagiaires(), enAttente);
        m->etat().TeleCom = "C:\\Tavelinx\\21 Moteur.SQD\\vueelev.vus";
        QString perdue = "V0105";
        TelecStagiaire(m->stagiaires(), perdue);
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
        muet.couper();
        ATTENDRE_ENVOIS();
        QCOMPARE(fichierLocal(), QByteArray("21\\V0104$\r\n"));
        QCOMPARE(ficVue(), QByteArray("21\\V0101$"));
        QVERIFY(!QFile::exists(m_journal));
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
    }

    void serveurMuetNeBloquePasLeLecteur()
    {
        // A server that takes the connection and never answers: the call
        // returns at once, the player's timers run while the upload waits,
        // whose failure, once the server gives up, takes the marker off. A
        // window gone meanwhile gets no late result.
        ServeurMuet muet;
        QVERIFY(muet.port() != 0);
        auto m = demarrerA(0);
        versLeMuet(*m, muet, sansFin);
        controle<QLabel>(m, "Istag")->show();
        bool tic = false;
        QTimer::singleShot(300, m.get(), [&] { tic = true; });
        QString vue = "V0101";
        TelecStagiaire(m->stagiaires(), vue);
        QCOMPARE(fichierLocal(), QByteArray("21\\V0101$\r\n"));
        QVERIFY(EnvoiStagiaires::courant().occupe());
        QTRY_VERIFY_WITH_TIMEOUT(tic, 240000);
        QTRY_VERIFY_WITH_TIMEOUT(muet.connexions() >= 1, 240000);
        QVERIFY(EnvoiStagiaires::courant().occupe());
        QVERIFY(controle<QLabel>(m, "Istag")->isVisible());
        muet.couper();
        ATTENDRE_ENVOIS();
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());

        controle<QLabel>(m, "Istag")->show();
        vue = "V0102";
        TelecStagiaire(m->stagiaires(), vue);
        QTRY_VERIFY_WITH_TIMEOUT(muet.connexions() >= 2, 240000);
        m.reset();
        muet.couper();
        ATTENDRE_ENVOIS();
    }

    void lecteurRepondPendantLEnvoi()
    {
        // With the course server silent, key S gives the view to the
        // stations and Space moves on at once, while the first upload still
        // waits for the server (the second one has not started yet).
        ServeurMuet muet;
        QVERIFY(muet.port() != 0);
        const auto m = demarrerA(0);
        versLeMuet(*m, muet, sansFin);
        touche(*m, 'S');
        QVERIFY(m->etat().StagiaireON);
        QTRY_COMPARE_WITH_TIMEOUT(muet.connexions(), 1, 240000);
        touche(*m, VK::SPACE);
        QTRY_COMPARE_WITH_TIMEOUT(m->navigation().etap(), 1, 240000);
        QCOMPARE(fichierLocal(), QByteArray("21\\V0102$\r\n"));
        QCOMPARE(muet.connexions(), 1);
        QVERIFY(EnvoiStagiaires::courant().occupe());
        // Then the view's own upload comes, once the first gave up.
        muet.couper();
        QTRY_COMPARE_WITH_TIMEOUT(muet.connexions(), 2, 240000);
        muet.couper();
        ATTENDRE_ENVOIS();
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
        QCOMPARE(fins(), 0);
    }

    void laDerniereCommandeEnAttenteGagne()
    {
        // Commands given while an upload hangs: only the newest waits, and
        // the stations end on it; the ones it replaced never go out (each
        // goes to a classroom of its own here, to tell them apart).
        ServeurMuet muet;
        QVERIFY(muet.port() != 0);
        const auto m = demarrerA(0);
        versLeMuet(*m, muet, sansFin);
        QString premiere = "V0101";
        TelecStagiaire(m->stagiaires(), premiere);
        QTRY_COMPARE_WITH_TIMEOUT(muet.connexions(), 1, 240000);
        m->reglages().serveur = m_serveur->hote();
        for (const auto& [vue, salle] : {std::pair{"V0102", "S1"}, {"V0103", "S2"}, {"V0104", "DEF"}}) {
            QVERIFY(QDir().mkpath(m_site.filePath(salle)));
            m->reglages().salle = QString::fromLatin1(salle);
            QString chose = QString::fromLatin1(vue);
            TelecStagiaire(m->stagiaires(), chose);
        }
        QCOMPARE(fichierLocal(), QByteArray("21\\V0104$\r\n"));
        QCOMPARE(ficVue(), QByteArray("<absent>"));
        muet.couper();
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0104$"));
        QCOMPARE(ficVue("S1"), QByteArray("<absent>"));
        QCOMPARE(ficVue("S2"), QByteArray("<absent>"));
        QDir(m_site.filePath("S1")).removeRecursively();
        QDir(m_site.filePath("S2")).removeRecursively();
        QCOMPARE(journal().count("PASS ***"), 1);
        QCOMPARE(journal().count("STOR FicVue") + journal().count("STOR /DEF/FicVue"), 1);
        QCOMPARE(muet.connexions(), 1);
        QVERIFY(controle<QLabel>(m, "Istag")->isVisible());
    }

    void echapPendantUnEnvoiBloque_data()
    {
        QTest::addColumn<bool>("finVersLeBonServeur");
        QTest::addColumn<int>("delaiMs");
        // Time-outs far beyond the wait below: an end that waited for the
        // silent upload instead of giving it up would come too late.
        QTest::newRow("End vers un serveur qui répond") << true << 60000;
        QTest::newRow("serveur muet jusqu'au bout") << false << 1000;
    }
    void echapPendantUnEnvoiBloque()
    {
        // Esc while a view's upload hangs on a silent server: the player
        // gives up that older upload and sends "End", and only then ends and
        // the command file goes. "End" reaches a server that answers; with
        // the server silent to the end, the player waits no longer than
        // about the time-outs, and nothing of the uploads runs on.
        QFETCH(bool, finVersLeBonServeur);
        QFETCH(int, delaiMs);
        ServeurMuet muet;
        QVERIFY(muet.port() != 0);
        const auto m = demarrerA(0);
        versLeMuet(*m, muet, delaiMs);
        m->etat().StagiaireON = true;
        QString vue = "V0101";
        TelecStagiaire(m->stagiaires(), vue);
        QTRY_COMPARE_WITH_TIMEOUT(muet.connexions(), 1, 240000);
        if (finVersLeBonServeur)
            m->reglages().serveur = m_serveur->hote();
        touche(*m, VK::ESCAPE);
        // The key's handler did not wait for the uploads.
        QCOMPARE(fins(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 240000);
        QCOMPARE(ficVue(), finVersLeBonServeur ? QByteArray("End$") : QByteArray("<absent>"));
        QVERIFY(!EnvoiStagiaires::courant().occupe());
        QVERIFY(!EnvoiStagiaires::courant().enFin());
        QVERIFY(!QFile::exists(DossierProgramme::natif() + "/vueelev.vus"));
        if (!finVersLeBonServeur)
            QCOMPARE(muet.connexions(), 2);
    }

    void serveurArreteEnPleinEnvoi()
    {
        // The server goes away while "FicVue" comes in: the upload fails at
        // once (no wait for the time-out), the marker goes, and the next
        // command, on a server that answers, goes through.
        QTemporaryDir site;
        QVERIFY(QDir().mkpath(site.filePath("DEF")));
        const QString journalLent = site.filePath("journal.txt");
        auto lent = ServeurBoucle::ftpLent(site.path(), utilisateur, motDePasse, 1, journalLent);
        QVERIFY(lent);
        // Time-outs far beyond the wait for the uploads' end: a failure
        // that waited for them would come too late.
        PUTsurFTP::delais() = {60000, 60000};
        const auto m = demarrerA(0);
        m->reglages().serveur = lent->hote();
        controle<QLabel>(m, "Istag")->show();
        QString vue = "V0101";
        TelecStagiaire(m->stagiaires(), vue);
        QTRY_VERIFY_WITH_TIMEOUT(lireOctets(journalLent).contains("STOR"), 240000);
        QVERIFY(EnvoiStagiaires::courant().occupe());
        QVERIFY(::kill(pid_t(lent->processus()), SIGKILL) == 0);
        ATTENDRE_ENVOIS();
        QVERIFY(lireOctets(journalLent).contains("STOR FicVue"));
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
        QCOMPARE(fichierLocal(), QByteArray("21\\V0101$\r\n"));
        QCOMPARE(fins(), 0);
        lent.reset();
        finAvecLeBonServeur(*m);
    }

    void commandePlusRecentePendantLAttente()
    {
        // A second command sent while the first one's upload is under way:
        // it waits for that upload, then goes with a login of its own, and
        // the stations end with the second, which the first does not
        // overwrite.
        const auto m = demarrerA(0);
        QTimer::singleShot(0, m.get(), [&] {
            QString seconde = "V0107";
            TelecStagiaire(m->stagiaires(), seconde);
        });
        QString premiere = "V0106";
        TelecStagiaire(m->stagiaires(), premiere);
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0107$"));
        QCOMPARE(fichierLocal(), QByteArray("21\\V0107$\r\n"));
        QCOMPARE(journal().count("PASS ***"), 2);
        QVERIFY(controle<QLabel>(m, "Istag")->isVisible());
    }
};

TAVELINX_TEST_MAIN(TstStagiaires)
#include "tst_stagiaires.moc"
