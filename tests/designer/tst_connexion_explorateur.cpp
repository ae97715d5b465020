// The FTP explorer's connection dialog, driven offscreen with the mouse and
// the keyboard against a loopback FTP server: typed, anonymous and saved
// connections (kept across a restart of the window, the password never in
// the settings file), the "Modifier", "Effacer" and "Annuler" rules, and the
// bad input that must end in a red line with the window still answering.
#include "ConnexionFTP.h"
#include "ConnexionsMemorisees.h"
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "EssaiExplorateur.h"
#include "EtatFTP.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "JournalActions.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "LitAppNom.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "ServeurMuet.h"
#include "TrousseauMemoire.h"
#include "ftp1.h"
#include "ftp2.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

using namespace FichiersTest;
using namespace EssaiExplorateur;

namespace {
// Prefix of every log line the tests expect: the clock time that init fixes, then "> ", so each
// expected line is built as h plus the message.
const QString h = QStringLiteral("08:15:00 > ");
// A wrong password used by the "mot de passe refusé" row; verifierSansMotDePasse also checks that
// it never shows in the window or the settings files.
const QString mauvais = QStringLiteral("Faux-Mdp-77");
}

// Each test slot starts from a fresh environment built by init and is torn down by cleanup, while
// the loopback FTP server and its site folder are built once in initTestCase and shared by every
// slot.
class TstConnexionExplorateur : public QObject {
    Q_OBJECT

    QTemporaryDir m_site;
    // Built once in initTestCase over m_site's folder, with the login and password that the
    // successful connections type.
    std::unique_ptr<ServeurBoucle> m_serveur;
    // Parent of the explorer window; cleanup resets it only after the window itself is gone.
    std::unique_ptr<QWidget> principale;
    QPointer<ftp1> f;
    // What the author does in the next connection dialog; it must close it.
    std::function<void(ftp2&)> m_script;
    // Counts each dialog the poll in auDialogue found visible, so a test can check that exactly
    // one dialog opened per attempt (two across the restart in memoriseesApresRedemarrage).
    int m_dialogues = 0;
    // Set when a script left its dialog open; cleanup checks it last, so the test fails even
    // though the dialog was closed for it.
    bool m_resteOuvert = false;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    QString hote() const { return m_serveur->hote(); }

    // Finds a named control of the explorer window, or nullptr once the window is destroyed;
    // callers dereference the result directly, so they must only run while the window lives.
    template <typename T = QWidget>
    T* c(const QString& nom)
    {
        return f ? controle<T>(f, nom) : nullptr;
    }
    // Same lookup inside a connection dialog, with no null guard, since a dialog handed to a
    // script is always alive.
    template <typename T = QWidget>
    static T* dc(ftp2& d, const QString& nom)
    {
        return controle<T>(&d, nom);
    }
    // Text of the status panel "Panels(1)", e.g. "Statut : Déconnecté".
    QString etatAffiche() { return c<QLabel>("Panels(1)")->text(); }
    QString cadreSite() { return c<QGroupBox>("fraSite")->title(); }
    // Clicks a window button through puis; the lambda captures nom by reference, which holds only
    // while puis runs it before returning.
    void clic(const QString& nom)
    {
        puis(f, [&] { QTest::mouseClick(c<QAbstractButton>(nom), Qt::LeftButton); });
    }
    static void clicD(ftp2& d, const QString& nom) { QTest::mouseClick(dc<QAbstractButton>(d, nom), Qt::LeftButton); }
    // Clearing first makes the typed text replace whatever the dialog recalled; keyClicks sends
    // real key events rather than setting the text.
    static void taper(ftp2& d, const QString& champ, const QString& texte)
    {
        auto* e = dc<QLineEdit>(d, champ);
        e->clear();
        QTest::keyClicks(e, texte);
    }
    // Captions of the ConnexionsMemorisees::nombre slot buttons Command1(0), Command1(1) and so
    // on; with no saved connection they read "1" to "6", and a stored slot shows its login
    // instead.
    static QStringList legendes(ftp2& d)
    {
        QStringList l;
        for (int i = 0; i < ConnexionsMemorisees::nombre; ++i)
            l << dc<QPushButton>(d, QStringLiteral("Command1(%1)").arg(i))->text();
        return l;
    }

    // The next connection dialog gets `script` as soon as it shows.
    void auDialogue(std::function<void(ftp2&)> script)
    {
        m_script = std::move(script);
        // Parented to the test object, and deleted with deleteLater once it has found the dialog,
        // so each call leaves no timer behind.
        auto* minuteur = new QTimer(this);
        minuteur->setInterval(10);
        connect(minuteur, &QTimer::timeout, this, [this, minuteur] {
            ftp2* d = f ? f->findChild<ftp2*>() : nullptr;
            // Keeps polling every 10 ms until a visible ftp2 child of the window exists; a hidden
            // or absent one is ignored.
            if (!d || !d->isVisible())
                return;
            minuteur->stop();
            minuteur->deleteLater();
            ++m_dialogues;
            // The script is taken out of m_script before it runs, so it runs at most once and a
            // later auDialogue starts with no leftover.
            const auto script = std::exchange(m_script, nullptr);
            if (script)
                script(*d);
            // A script that left it open: closed, and the test fails.
            if (d->isVisible()) {
                m_resteOuvert = true;
                // Rejecting it unblocks the waiting click, so the test ends instead of hanging;
                // the flag still makes cleanup fail.
                d->reject();
            }
        });
        minuteur->start();
    }

    // The explorer opened on D:\Export with the automatic connection off;
    // with `identifiants` the credentials are filled and no dialog opens.
    void ouvrir(bool identifiants)
    {
        auto& r = ReglagesRegistre::courant();
        // Automatic connection off and the local drive and both folders set to D:\Export; later
        // checks of the local panes and of a slot's stored folders expect exactly these values.
        r.EcritReglage(app, "data", "ConAuto", "False");
        r.EcritReglage(app, "path", "drvloc", "d:");
        r.EcritReglage(app, "path", "dirloc", "D:\\Export");
        r.EcritReglage(app, "path", "filloc", "D:\\Export");
        if (identifiants) {
            etat().sServeur = "x";
            etat().sUtilisateur = "x";
            etat().sMotDePasse = "x";
        }
        principale = std::make_unique<QWidget>();
        f = new ftp1(principale.get(), principale.get());
        puis(f, [this] { f->charger(); });
        QVERIFY(f);
        // Waits until the window is on screen, so every check that follows runs on a loaded, shown
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    void fermer()
    {
        if (f)
            clic("Command2");
        // The pointer becomes null only when the window object is destroyed, so this waits for the
        // close to finish.
        QTRY_VERIFY(f.isNull());
    }

    QStringList journal() { return journalCode(f); }

    // No password in anything the window shows, nor in the settings store's
    // files unless `dansLeFichier` (no keyring: the owner-only store keeps it).
    void verifierSansMotDePasse(const QStringList& secrets, bool dansLeFichier = false)
    {
        const QString fichier = ReglagesRegistre::courant().fichier();
        // Reads the settings file and the two sidecar files next to it; a file that does not exist
        // fails to open and is skipped.
        for (const QString& chemin : {fichier, fichier + "-wal", fichier + "-journal"}) {
            // With dansLeFichier the password may be in these files, so the whole file loop is
            // left at once.
            if (dansLeFichier)
                break;
            QFile lu(chemin);
            if (!lu.open(QIODevice::ReadOnly))
                continue;
            const QByteArray octets = lu.readAll();
            for (const QString& s : secrets) {
                QVERIFY2(!octets.contains(s.toUtf8()), qPrintable("mot de passe en clair dans " + chemin));
                // Also searched as raw UTF-16 bytes, two per QChar, so the password is caught
                // whichever encoding the file uses.
                QVERIFY2(!octets.contains(QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2)),
                         qPrintable("mot de passe en clair dans " + chemin));
            }
        }
        // After the window is gone only the files can be checked.
        if (!f)
            return;
        QStringList vus = journal();
        // Gathers the log lines plus the tooltip, title and visible text of every child widget,
        // then no secret may be a substring of any of them.
        for (QWidget* w : f->findChildren<QWidget*>()) {
            vus << w->toolTip() << w->windowTitle();
            if (auto* l = qobject_cast<QLabel*>(w))
                vus << l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                vus << b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                vus << g->title();
        }
        for (const QString& s : secrets)
            for (const QString& t : vus)
                QVERIFY2(!t.contains(s), qPrintable("mot de passe affiché : " + t));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Restored here and again in cleanup, because serveurMuet shortens these delays.
        ConnexionFTP::delaisParDefaut() = {5000, 5000};
        QVERIFY(m_site.isValid());
        ecrireOctets(m_site.filePath("racine.txt"), "racine");
        ecrireOctets(m_site.filePath("cours/v1.bmp"), "vue");
        m_serveur = ServeurBoucle::ftpAnonyme(m_site.path(), utilisateur, motDePasse);
        QVERIFY(m_serveur);
    }

    void init()
    {
        // From here to the clock, every piece of shared state is emptied: environment, scripted
        // dialogs, keyring, application name, FTP state and credentials, so no test inherits a
        // login or a script.
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        TrousseauMemoire::installe().reinitialiser();
        sAppNom().clear();
        etat().libererFTP();
        etat().sServeur.clear();
        etat().sUtilisateur.clear();
        etat().sMotDePasse.clear();
        etat().sServeurWeb.clear();
        m_script = nullptr;
        m_dialogues = 0;
        m_resteOuvert = false;
        // A fixed clock makes every log line start with h.
        Horloge::fixer(QDateTime(QDate(2026, 3, 14), QTime(8, 15, 0)));
        // Both local folders exist for every test, and D:\Export holds one file.
        QDir().mkpath(natifD("Export"));
        QDir().mkpath(natifD("Autre"));
        ecrireOctets(natifD("Export/un.txt"), "un");
    }

    void cleanup()
    {
        if (f)
            f->close();
        // Waits for the window to be destroyed before its parent is reset.
        QTRY_VERIFY(f.isNull());
        principale.reset();
        ConnexionFTP::delaisParDefaut() = {5000, 5000};
        Horloge::fixer(QDateTime());
        // Checked last, so a dialog left open fails the test only after the window and settings
        // are restored.
        QVERIFY(!m_resteOuvert);
    }

    // ---- Saved connections ------------------------------------------------------------

    void memoriseesApresRedemarrage_data()
    {
        // Whether the in-memory keyring answers; without it the password must go to the settings
        // store.
        QTest::addColumn<bool>("trousseau");
        QTest::newRow("trousseau") << true;
        QTest::newRow("sans trousseau") << false;
    }
    // A connection stored in an empty slot connects at once; after a restart
    // of the window its button recalls the server, the login, the local
    // folders and the password, and connects: the password from the keyring,
    // or with no keyring from the settings store, whose file only its owner
    // can read. With a keyring it is never in the settings file.
    void memoriseesApresRedemarrage()
    {
        QFETCH(bool, trousseau);
        TrousseauMemoire::installe().reponds = trousseau;
        auDialogue([this](ftp2& d) {
            // All six slots empty, and the automatic-connection box off as ouvrir wrote it.
            QCOMPARE(legendes(d), QStringList({"1", "2", "3", "4", "5", "6"}));
            QVERIFY(!dc<QCheckBox>(d, "Check3")->isChecked());
            taper(d, "TxtSite", hote());
            taper(d, "txtUtilisateur", utilisateur);
            taper(d, "txtMDP", motDePasse);
            // Clicking the third slot button while it is empty stores the typed fields in slot "2"
            // and connects at once.
            clicD(d, "Command1(2)");
        });
        ouvrir(false);
        QCOMPARE(m_dialogues, 1);
        // Exactly one line: the success line in the code [BF], with no failure before it.
        QCOMPARE(journal(), QStringList({h + "Connecté à " + hote() + " :" + utilisateur + " [BF]"}));
        QCOMPARE(etatAffiche(), "Statut : Connecté à " + hote());
        QCOMPARE(c<QPushButton>("Command1")->text(), "Changer Site");
        QVERIFY(c<QTreeWidget>("trvSiteFil")->findItems("racine.txt", Qt::MatchExactly).size() == 1);

        auto& r = ReglagesRegistre::courant();
        QCOMPARE(r.LitReglage(app, "2", "TxtSite", "?"), hote());
        QCOMPARE(r.LitReglage(app, "2", "TxtUtil", "?"), utilisateur);
        QCOMPARE(r.LitReglage(app, "2", "drvloc", "?"), "d:");
        QCOMPARE(r.LitReglage(app, "2", "dirloc", "?"), "D:\\Export");
        QCOMPARE(r.LitReglage(app, "2", "filloc", "?"), "D:\\Export");
        // Every other slot has no host, so only the clicked slot was written.
        for (const char* s : {"0", "1", "3", "4", "5"})
            QCOMPARE(r.LitReglage(app, s, "TxtSite", "?"), QString());
        QCOMPARE(r.LitReglage(app, "data", "IPSERVEUR", "?"), hote());
        QCOMPARE(r.LitReglage(app, "data", "txtUtilisateur", "?"), utilisateur);
        // Read through Secrets, wherever it was kept: keyring or settings store.
        QCOMPARE(Secrets::lit(app, "2", "txtMDP").value_or(QString()), motDePasse);
        verifierSansMotDePasse({motDePasse}, !trousseau);
        // Masks out the owner and user bits; any group or other permission left over makes the
        // comparison fail.
        QCOMPARE(QFile::permissions(r.fichier())
                     & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeOwner
                         | QFile::ExeUser),
                 QFile::Permissions());
        fermer();

        // Another run: nothing in memory, the local pane elsewhere.
        etat().sServeur.clear();
        etat().sUtilisateur.clear();
        etat().sMotDePasse.clear();
        r.EcritReglage(app, "path", "dirloc", "D:\\Autre");
        auDialogue([this](ftp2& d) {
            // The stored slot now shows its login as caption.
            QCOMPARE(legendes(d), QStringList({"1", "2", utilisateur, "4", "5", "6"}));
            // The host field opens empty, so the host can only come from the slot button.
            QCOMPARE(dc<QLineEdit>(d, "TxtSite")->text(), QString());
            clicD(d, "Command1(2)");
        });
        // The window is rebuilt without ouvrir, which would write D:\Export back into the settings
        // and defeat the check.
        principale = std::make_unique<QWidget>();
        f = new ftp1(principale.get(), principale.get());
        puis(f, [this] { f->charger(); });
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Counted across both runs: one dialog each.
        QCOMPARE(m_dialogues, 2);
        QCOMPARE(journal(), QStringList({h + "Connecté à " + hote() + " :" + utilisateur + " [BF]"}));
        QCOMPARE(c<ListeDossiers>("dirLocal")->chemin(), "D:\\Export");
        QCOMPARE(c<ListeFichiers>("filLocal")->chemin(), "D:\\Export");
        // The password is back in memory, from the keyring or, without one, from the settings
        // store.
        QCOMPARE(etat().sMotDePasse, motDePasse);
        verifierSansMotDePasse({motDePasse}, !trousseau);
        VERIFIER_DIALOGUES();
    }

    // "Modifier" stores without connecting, "Effacer" empties a slot; both
    // reach the settings only through "OK". The automatic-connection box is
    // written at once, "Annuler" empties the credentials.
    void modifierEffacerAnnuler()
    {
        TrousseauMemoire::installe().reponds = true;
        // Two slots seeded, so the dialog shows their logins "a" and "b" as captions.
        ConnexionsMemorisees::Table t;
        t[0] = {"a", "pa", "h1", {"d:", "D:\\Export", "D:\\Export"}};
        t[1] = {"b", "pb", "h2", {"d:", "D:\\Autre", "D:\\Autre"}};
        QVERIFY(ConnexionsMemorisees::ecrire(t));
        ouvrir(true);
        auDialogue([this](ftp2& d) {
            QCOMPARE(legendes(d), QStringList({"a", "b", "3", "4", "5", "6"}));
            QCOMPARE(dc<QLineEdit>(d, "txtMDP")->echoMode(), QLineEdit::Password);
            // Enter in the host box does nothing.
            QTest::keyClick(dc<QLineEdit>(d, "TxtSite"), Qt::Key_Return);
            QVERIFY(d.isVisible());
            // The option follows a click of the mouse.
            QVERIFY(!dc<QCheckBox>(d, "Check3")->isChecked());
            clicD(d, "Check3");
            // The box takes effect on the click itself, both in the window and in the settings,
            // before any "OK".
            QVERIFY(f->connexionAuto());
            QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "data", "ConAuto", "?"), "True");
            // "Modifier": slot 1 takes the fields, no connection.
            taper(d, "txtUtilisateur", "nouveau");
            // With "Check1" checked, a slot button stores the fields in that slot; the box then
            // unchecks itself.
            clicD(d, "Check1");
            clicD(d, "Command1(1)");
            QVERIFY(d.isVisible());
            QVERIFY(!dc<QCheckBox>(d, "Check1")->isChecked());
            QCOMPARE(legendes(d).at(1), "nouveau");
            // "Effacer": slot 0 blank.
            clicD(d, "Check2");
            clicD(d, "Command1(0)");
            QVERIFY(d.isVisible());
            QVERIFY(!dc<QCheckBox>(d, "Check2")->isChecked());
            QCOMPARE(legendes(d).at(0), QString());
            // "Annuler": the changes above stay out of the settings, which still equal t, and the
            // credentials in memory are emptied.
            clicD(d, "Command2");
        });
        clic("Command1");
        QCOMPARE(m_dialogues, 1);
        QCOMPARE(ConnexionsMemorisees::lire(), t);
        QCOMPARE(etat().sServeur, QString());
        QCOMPARE(etat().sMotDePasse, QString());
        // Nothing tried, and "Reconnecter" tries nothing.
        clic("Command6");
        QCOMPARE(journal(), QStringList());
        QCOMPARE(etatAffiche(), "Statut : Déconnecté");

        // Again, "OK" this time: the slots are written as the dialog left them.
        auDialogue([](ftp2& d) {
            taper(d, "txtUtilisateur", "c");
            taper(d, "txtMDP", "pc");
            clicD(d, "Check1");
            clicD(d, "Command1(1)");
            clicD(d, "Check2");
            clicD(d, "Command1(0)");
            clicD(d, "btnOK");
        });
        clic("Command1");
        QCOMPARE(m_dialogues, 2);
        // Slot 0 blank, slot 1 with login "c", password "pc", an empty host because the host field
        // was never typed, and the folders ouvrir set.
        ConnexionsMemorisees::Table attendu = t;
        attendu[0] = ConnexionMemorisee();
        attendu[1] = {"c", "pc", QString(), {"d:", "D:\\Export", "D:\\Export"}};
        QCOMPARE(ConnexionsMemorisees::lire(), attendu);
        // An empty host: nothing tried.
        QCOMPARE(journal(), QStringList());
        VERIFIER_DIALOGUES();
    }

    // ---- Typed connections and bad input --------------------------------------------

    void connexionTapee_data()
    {
        // Each row types a site, login and password, maybe ticks "anonyme", submits by Enter or by
        // "OK", and lists the expected log lines, "%h" standing for the server's address.
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("mdp");
        QTest::addColumn<bool>("anonyme");
        QTest::addColumn<bool>("entree");
        QTest::addColumn<QStringList>("lignes");
        const QString echec = QStringLiteral("Connexion échouée à ");
        QTest::newRow("identifiant, Entrée") << "%h" << utilisateur << motDePasse << false << true
                                             << QStringList({"Connecté à %h :" + utilisateur + " [BF]"});
        QTest::newRow("anonyme") << "%h" << "qui" << "quoi" << true << false
                                 << QStringList({"Connecté à %h : [BF]"});
        // A refusal gives two red lines: the failure and the reason.
        QTest::newRow("mot de passe refusé")
            << "%h" << utilisateur << mauvais << false << false
            << QStringList({echec + "%h [Ro]", "Le serveur 127.0.0.1 refuse l'identifiant ou le mot de passe. [Ro]"});
        QTest::newRow("hôte avec des blancs")
            << "mon serveur" << utilisateur << motDePasse << false << false
            << QStringList({echec + "mon serveur [Ro]", "Adresse du serveur incorrecte : « mon serveur ». [Ro]"});
        // 70000 is above the largest TCP port, 65535, so the address is rejected before any
        // attempt.
        QTest::newRow("port hors limites")
            << "127.0.0.1:70000" << utilisateur << motDePasse << false << false
            << QStringList({echec + "127.0.0.1:70000 [Ro]", "Adresse du serveur incorrecte : « 127.0.0.1:70000 ». [Ro]"});
        QTest::newRow("port sans nombre")
            << "127.0.0.1:ftp" << utilisateur << motDePasse << false << false
            << QStringList({echec + "127.0.0.1:ftp [Ro]", "Adresse du serveur incorrecte : « 127.0.0.1:ftp ». [Ro]"});
    }
    void connexionTapee()
    {
        QFETCH(QString, site);
        QFETCH(QString, login);
        QFETCH(QString, mdp);
        QFETCH(bool, anonyme);
        QFETCH(bool, entree);
        QFETCH(QStringList, lignes);
        // Rows cannot know the server's address, so "%h" is filled in at run time.
        site.replace("%h", hote());
        ouvrir(true);
        auDialogue([&](ftp2& d) {
            taper(d, "TxtSite", site);
            taper(d, "txtUtilisateur", login);
            taper(d, "txtMDP", mdp);
            if (anonyme) {
                // "anonyme" disables the login field and empties both the login and the password.
                clicD(d, "chkAnonyme");
                QVERIFY(!dc<QLineEdit>(d, "txtUtilisateur")->isEnabled());
                QCOMPARE(dc<QLineEdit>(d, "txtMDP")->text(), QString());
                QCOMPARE(dc<QLineEdit>(d, "txtUtilisateur")->text(), QString());
            }
            if (entree)
                QTest::keyClick(dc<QLineEdit>(d, "txtMDP"), Qt::Key_Return);
            else
                clicD(d, "btnOK");
        });
        clic("Command1");
        QCOMPARE(m_dialogues, 1);
        // The reason may carry the server's own answer after what is expected.
        const QStringList vues = journal();
        QCOMPARE(vues.size(), lignes.size());
        for (int i = 0; i < lignes.size(); ++i) {
            const QString attendue = h + QString(lignes[i]).replace("%h", hote());
            // The last five characters are the colour code, e.g. " [Ro]"; a line passes if it
            // starts with everything before the code and ends with it, so the server's own text
            // may sit between.
            const QString code = attendue.right(5);
            QVERIFY2(vues[i].startsWith(attendue.chopped(5)) && vues[i].endsWith(code), qPrintable(vues[i]));
        }
        // One expected line means success; a failure always gives two.
        const bool reussi = lignes.size() == 1;
        QCOMPARE(etatAffiche(), reussi ? "Statut : Connecté à " + site : QStringLiteral("Statut : Déconnecté"));
        if (reussi) {
            QVERIFY(cadreSite().startsWith("Site: " + site));
            QCOMPARE(c<QTreeWidget>("trvSiteFil")->findItems("racine.txt", Qt::MatchExactly).size(), 1);
        } else {
            QCOMPARE(cadreSite(), "Pas de site");
            QCOMPARE(c<QTreeWidget>("trvSiteFil")->topLevelItemCount(), 0);
        }
        // An anonymous connection leaves no login in memory.
        QCOMPARE(etat().sUtilisateur, anonyme ? QString() : login);
        verifierSansMotDePasse({motDePasse, mauvais});
        // The window still answers: a local command works.
        clic("Vert(0)");
        QVERIFY(!c<QListWidget>("List3")->isHidden());
        VERIFIER_DIALOGUES();
    }

    // A server that never answers: the window keeps answering while the
    // connection waits, then a red line tells why.
    void serveurMuet()
    {
        // A server that takes connections and never answers, so the attempt waits until its delays
        // run out.
        ServeurMuet muet;
        QVERIFY(muet.port() > 0);
        // Shortened so the failure comes well within the 15000 ms wait below.
        ConnexionFTP::delaisParDefaut() = {1500, 1500};
        ouvrir(true);
        const QString site = QStringLiteral("127.0.0.1:%1").arg(muet.port());
        auDialogue([&](ftp2& d) {
            taper(d, "TxtSite", site);
            taper(d, "txtUtilisateur", utilisateur);
            taper(d, "txtMDP", motDePasse);
            clicD(d, "btnOK");
        });
        // The click returns with the connection still waiting: it blocked nothing.
        QTest::mouseClick(c<QAbstractButton>("Command1"), Qt::LeftButton);
        QCOMPARE(m_dialogues, 1);
        QVERIFY(f->enEchange());
        // Meanwhile the window takes the author's clicks.
        QTest::mouseClick(c<QAbstractButton>("Vert(1)"), Qt::LeftButton);
        QVERIFY(!c<QListWidget>("List3")->isHidden());
        QVERIFY(f->enEchange());
        // Waits for the shortened delays to end the exchange.
        QTRY_VERIFY_WITH_TIMEOUT(!f->enEchange(), 15000);
        const QStringList lignes = journal();
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes.at(0), h + "Connexion échouée à " + site + " [Ro]");
        // The second line only has to end in red and name the address.
        QVERIFY2(lignes.at(1).endsWith("[Ro]") && lignes.at(1).contains("127.0.0.1"), qPrintable(lignes.at(1)));
        QCOMPARE(etatAffiche(), "Statut : Déconnecté");
        QCOMPARE(cadreSite(), "Pas de site");
        VERIFIER_DIALOGUES();
    }
    // A connection that fails without the dialog (at opening, or
    // "Reconnecter") says why as well, in French, on the line after.
    void raisonSansDialogue_data()
    {
        QTest::addColumn<bool>("reconnecter");
        QTest::newRow("à l'ouverture") << false;
        QTest::newRow("Reconnecter") << true;
    }
    void raisonSansDialogue()
    {
        QFETCH(bool, reconnecter);
        // A port is taken from a server that listens and closes at the end of this block, so the
        // attempt meets a port where nothing listens.
        quint16 port = 0;
        {
            QTcpServer libre;
            QVERIFY(libre.listen(QHostAddress::LocalHost));
            port = libre.serverPort();
        }
        const QString site = QStringLiteral("127.0.0.1:%1").arg(port);
        TrousseauMemoire::installe().reponds = true;
        // The closed port is stored as the server and the automatic connection is on, so charger
        // tries it at opening without a dialog.
        reglerServeur(site);
        ReglagesRegistre::courant().EcritReglage(app, "data", "ConAuto", "True");
        principale = std::make_unique<QWidget>();
        f = new ftp1(principale.get(), principale.get());
        // Counts any request to show the connection dialog; none may come.
        f->setAfficheConnexion([this] { ++m_dialogues; });
        puis(f, [this] { f->charger(); });
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(m_dialogues, 0);
        int vues = 0;
        if (reconnecter) {
            // Called once to step vues past the lines of the opening, so only the lines from
            // "Reconnecter" are counted.
            lignesDepuis(f, vues);
            clic("Command6");
        }
        const QStringList lignes = lignesDepuis(f, vues);
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes.at(0), h + "Connexion échouée à " + site + " [Ro]");
        // The French sentence first, the underlying error after it in brackets, then the red code.
        const QString phrase = h + "Impossible de joindre le serveur " + site + ". (";
        QVERIFY2(lignes.at(1).startsWith(phrase) && lignes.at(1).endsWith(") [Ro]"), qPrintable(lignes.at(1)));
        QCOMPARE(etatAffiche(), "Statut : Déconnecté");
        verifierSansMotDePasse({motDePasse});
        VERIFIER_DIALOGUES();
    }

    // A port where nothing listens: the log says why in French, libcurl's
    // own words only after the sentence, in brackets.
    void portFerme()
    {
        quint16 port = 0;
        {
            QTcpServer libre;
            QVERIFY(libre.listen(QHostAddress::LocalHost));
            port = libre.serverPort();
        }
        ouvrir(true);
        const QString site = QStringLiteral("127.0.0.1:%1").arg(port);
        auDialogue([&](ftp2& d) {
            taper(d, "TxtSite", site);
            taper(d, "txtUtilisateur", utilisateur);
            taper(d, "txtMDP", motDePasse);
            clicD(d, "btnOK");
        });
        clic("Command1");
        // The refused connection ends the exchange; the lines are read only then.
        QTRY_VERIFY_WITH_TIMEOUT(!f->enEchange(), 15000);
        const QStringList lignes = journal();
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes.at(0), h + "Connexion échouée à " + site + " [Ro]");
        const QString phrase = h + "Impossible de joindre le serveur " + site + ". (";
        QVERIFY2(lignes.at(1).startsWith(phrase) && lignes.at(1).endsWith(") [Ro]"), qPrintable(lignes.at(1)));
        QCOMPARE(etatAffiche(), "Statut : Déconnecté");
        VERIFIER_DIALOGUES();
    }
};

TAVELINX_TEST_MAIN(TstConnexionExplorateur)
#include "tst_connexion_explorateur.moc"
