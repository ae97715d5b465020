// The three programs start under their names, on a private X server
// (EcranX), and end as their user ends them; the sample set-up fills the
// program folder and a product root, and a broken settings store is told.
#include "BaseTexte.h"
#include "ControleReglages.h"
#include "Deroule.h"
#include "DialoguesScriptes.h"
#include "DossierPrive.h"
#include "EcranX.h"
#include "EnvironnementTest.h"
#include "FichierAide.h"
#include "FichierTexte.h"
#include "JournalRenumerotation.h"
#include "ListeTiming.h"
#include "LecteurRtf.h"
#include "Programme.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <sys/stat.h>

namespace {
// This process and the programs it starts on a new account's home: HOME
// there, no XDG variable (the defaults below HOME count), no drive mapped
// (drive C: below the data folder), the umask of Ubuntu's accounts, 002.
// All put back with the object, in a fresh private tree.
class CompteNeuf {
public:
    explicit CompteNeuf(const QString& maison)
        : m_maison(qgetenv("HOME"))
        , m_umask(::umask(002))
    {
        qputenv("HOME", QFile::encodeName(maison));
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                              "TAVELINX_DRIVE_C", "TAVELINX_DRIVE_D"})
            qunsetenv(v);
        ReglagesRegistre::reinitialiserCourant();
    }
    ~CompteNeuf()
    {
        ::umask(m_umask);
        qputenv("HOME", m_maison);
        EnvironnementTest::nouveau();
    }
    CompteNeuf(const CompteNeuf&) = delete;
    CompteNeuf& operator=(const CompteNeuf&) = delete;

private:
    QByteArray m_maison;
    mode_t m_umask;
};

int mode(const QString& natif)
{
    struct stat s {};
    return ::stat(QFile::encodeName(natif).constData(), &s) == 0 ? int(s.st_mode & 07777) : -1;
}
}

class TstDemarrage : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EcranX> m_x;

    // Starts a program in this test's private tree; true once its window
    // shows (it did not fail at start-up). It is then stopped: a
    // sanitizer's report written until then fails the test.
    bool tourne(const QString& programme, const QStringList& arguments = {})
    {
        Programme p(*m_x, 0, programme, arguments);
        if (!p.demarre())
            return false;
        const bool montre = QTest::qWaitFor([&] { return !p.enMarche() || !m_x->fenetres(p.pid()).isEmpty(); },
                                            240000);
        return montre && p.arreter();
    }

    static QStringList lireLignes(const QString& natif)
    {
        return FichierTexte::lireLignes(natif).value_or(QStringList());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString erreur;
        m_x = EcranX::demarrer(&erreur);
        QVERIFY2(m_x, qPrintable(erreur));
    }
    void init() { DialoguesScriptes::installes().reinitialiser(); }

    void programmes_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("concepteur") << "Duzovodoridu";
        QTest::newRow("lecteur") << "Vuzaz";
        QTest::newRow("console") << "Instructeur";
    }
    void programmes()
    {
        QFETCH(QString, nom);
        QVERIFY(tourne(nom));
    }

    // The user ends each program with its own command, typed into its
    // window: the program ends with status 0 and no sanitizer's report,
    // its leak check at the end included.
    void finParLUtilisateur_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("touche");
        QTest::newRow("concepteur, « Quitter »") << "Duzovodoridu" << "alt+q";
    }
    void finParLUtilisateur()
    {
        QFETCH(QString, nom);
        QFETCH(QString, touche);
        Programme p(*m_x, 0, nom);
        QVERIFY(p.demarre());
        VERIFIER_ATTENTE(p.attendreFenetre(*m_x, 240000));
        // Typed again while the program runs, in case a busy machine lost it.
        do
            QVERIFY(m_x->touche(p.pid(), touche) || !p.enMarche());
        while (!p.finit(3000) && p.enMarche());
    }

    void installationDExemple()
    {
        // A trainer's own setting, there before the set-up.
        ReglagesRegistre::courant().EcritReglage("Duzovodoridu", "Chemin", "CheminOrg", "D:\\Mes cours");
        QProcess p;
        p.start(TAVELINX_BIN_DIR "/tavelinx-echantillon", {TAVELINX_BIN_DIR});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);

        const QString programmes = EnvironnementTest::racineC() + "/Tavelinx/Vuzaz/Programmes/";
        for (const char* lanceur : {"Duzovodoridu.exe", "Tavelinx.exe", "Instructeur.exe"}) {
            const QFileInfo info(programmes + lanceur);
            QVERIFY2(info.isFile() && info.isExecutable(), lanceur);
        }
        QVERIFY(tourne(programmes + "Tavelinx.exe"));
        // The player's sounds: PCM WAV files, one per number in use.
        for (int n = 1; n <= 4; ++n) {
            QFile son(programmes + QStringLiteral("xtras/Son%1.WAV").arg(n));
            QVERIFY2(son.open(QIODevice::ReadOnly), qPrintable(son.fileName()));
            const QByteArray octets = son.readAll();
            QVERIFY(octets.startsWith("RIFF") && octets.mid(8, 8) == "WAVEfmt " && octets.mid(36, 4) == "data");
            QVERIFY(octets.size() > 1000);
        }

        const Deroule::Lecture cours = Deroule::lire("C:\\Tavelinx\\21 Moteur.SQD");
        QVERIFY(!cours.defaut);
        QCOMPARE(cours.deroule.chemin, "C:\\Tavelinx\\21");
        // Views named as real courses name them, a photo, a message, an
        // exercise and a document.
        QCOMPARE(cours.deroule.entrees.mid(0, 2), (QStringList{"0101", "0102"}));
        QVERIFY(cours.deroule.entrees.contains("P0101"));
        QCOMPARE(cours.deroule.entrees.filter(QRegularExpression("^MESSAGE")).size(), 1);
        QCOMPARE(cours.deroule.entrees.filter(QRegularExpression("^SPCBT")).size(), 1);
        QVERIFY(cours.deroule.entrees.contains("NOTICE.TXT"));
        QVERIFY(QFileInfo(EnvironnementTest::racineC() + "/Tavelinx/21/NOTICE.TXT").isFile());
        for (const QString vue : {"0101", "0104", "P0101"}) {
            QImageReader lecteur(EnvironnementTest::racineC() + "/Tavelinx/21/" + vue);
            QCOMPARE(lecteur.format(), QByteArray("jpeg"));
            QVERIFY(!lecteur.read().isNull());
        }

        // The trainer's text base: a French text for each view.
        BaseTexte base;
        QVERIFY(base.ouvrir(programmes + "TextSQD.mdb", BaseTexte::Acces::LectureSeule));
        for (const QString vue : {"0101", "0102", "0103", "0104"}) {
            const auto ligne = base.trouveTexte({"21", vue});
            QVERIFY2(ligne && ligne->texte, qPrintable(vue));
            QTextDocument document;
            LecteurRtf::lire(*ligne->texte, &document);
            QVERIFY2(document.toPlainText().contains(u'é') || document.toPlainText().contains(u'è'),
                     qPrintable(document.toPlainText()));
        }
        base.fermer();
        // The player and the console on one remote-control file, the
        // console's user 1 on that base, a web site where nothing answers,
        // and the trainer's own setting kept.
        ReglagesRegistre& r = ReglagesRegistre::courant();
        const QString telecommande = "C:\\Tavelinx\\Vuzaz\\Programmes\\Instructeur.txt";
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "TeleInst"), telecommande);
        QCOMPARE(r.LitReglage("Instructeur", "Chemin", "TeleInst"), telecommande);
        QCOMPARE(r.LitReglage("Instructeur", "Utilisateurs", "Utilisateur"), "1");
        QCOMPARE(r.LitReglage("Instructeur", "Utilisateurs", "BDloc1"), "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        QCOMPARE(r.LitReglage("Instructeur", "Chemin", "AppNom"), "Tavelinx");
        QCOMPARE(r.LitReglage("Tavelinx", "Configuration", "Site"), "http://127.0.0.1:1/");
        QCOMPARE(r.LitReglage("Duzovodoridu", "Chemin", "BD"), "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        QCOMPARE(r.LitReglage("Duzovodoridu", "Chemin", "CheminOrg"), "D:\\Mes cours");
        // The player's instruction panel on the sample base; the player and
        // the console on one course server, on this machine, where nothing
        // answers; the sample chapter's planned duration for both.
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "BD"), "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        QCOMPARE(r.LitReglage("Tavelinx", "FichierEleve", "SvrAd"), "127.0.0.1:1");
        QCOMPARE(r.LitReglage("Instructeur", "Utilisateurs", "BDres1"), "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        QCOMPARE(r.LitReglage("Tavelinx", "Config", "21"), "7,5");
        QCOMPARE(r.LitReglage("Instructeur", "Config", "21"), "7,5");
        // The files the windows offer: a timing list and the trainer's notes.
        const std::optional<ListeTiming::Contenu> liste = ListeTiming::lire(programmes + "Durees.LST");
        QVERIFY(liste);
        QVERIFY(liste->lignes.contains(ListeTiming::ligne("21", "7,5")));
        QVERIFY(lireLignes(programmes + "notesSQD.txt").value(0).contains("Ata 21 Page 0102"));
        // The help pages beside the programs, and the pictures they show,
        // taken from the programs' windows.
        for (const char* page : {"Duzovodoridu.htm", "Vuzaz.htm", "Instructeur.htm"}) {
            QVERIFY2(FichierAide::estHtml(programmes + page), page);
            QVERIFY(QFileInfo::exists(programmes + "aide.css"));
        }
        for (const char* image : {"Duzovodoridu.png", "Vuzaz.png", "Instructeur.png"}) {
            QImageReader lecteur(programmes + "aide/" + image);
            QCOMPARE(lecteur.format(), QByteArray("png"));
            QVERIFY2(lecteur.read().width() >= 400, image);
        }

        // A second run keeps what is there.
        r.EcritReglage("Tavelinx", "Configuration", "Site", "http://127.0.0.1:2/");
        const QDateTime baseAvant = QFileInfo(programmes + "TextSQD.mdb").lastModified();
        const QDateTime avant = QFileInfo(EnvironnementTest::racineC() + "/Tavelinx/21 Moteur.SQD").lastModified();
        p.start(TAVELINX_BIN_DIR "/tavelinx-echantillon", {TAVELINX_BIN_DIR});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QFileInfo(EnvironnementTest::racineC() + "/Tavelinx/21 Moteur.SQD").lastModified(), avant);
        QCOMPARE(QFileInfo(programmes + "TextSQD.mdb").lastModified(), baseAvant);
        QCOMPARE(r.LitReglage("Tavelinx", "Configuration", "Site"), "http://127.0.0.1:2/");
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardOutput()).contains("rien n'est changé"));
    }

    // A new account as Debian and Ubuntu make them: a group of the user's
    // alone, the umask 002, ~/.config already made group-writable by a
    // program that follows that umask. The sample set-up makes the other
    // base folders it needs owner-only and writes its settings; then the
    // three programs start on them with no box, and the designer's
    // renumbering has its state folder.
    void compteNeuf()
    {
        const std::vector<uid_t> membres = DossierPrive::membresSysteme(::getegid());
        if (std::any_of(membres.begin(), membres.end(), [](uid_t u) { return u != ::geteuid() && u != 0; }))
            QSKIP("the group of the user running the test holds other users");
        EnvironnementTest::nouveau();
        const QString maison =
            EnvironnementTest::racine() + "/maison-" + QFileInfo(EnvironnementTest::racineC()).fileName();
        QVERIFY(QDir().mkpath(maison + "/.config"));
        QVERIFY(::chmod(QFile::encodeName(maison).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(maison + "/.config").constData(), 0775) == 0);
        const CompteNeuf compte(maison);

        QProcess p;
        p.start(TAVELINX_BIN_DIR "/tavelinx-echantillon", {TAVELINX_BIN_DIR});
        QVERIFY(p.waitForFinished(120000));
        const QString sortie = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(sortie));
        for (const QString dossier : {"/.local", "/.local/share", "/.local/state", "/.cache"})
            QVERIFY2(mode(maison + dossier) == 0700, qPrintable(dossier + " : " + QString::number(mode(maison + dossier), 8)));
        QCOMPARE(mode(maison + "/.config"), 0775);
        QVERIFY2(QFileInfo(maison + "/.local/share/tavelinx/C/Tavelinx/Vuzaz/Programmes/Tavelinx.exe").isExecutable(),
                 qPrintable(sortie));

        for (const QString nom : {"Duzovodoridu", "Vuzaz", "Instructeur"}) {
            Programme programme(*m_x, 0, nom);
            QVERIFY(programme.demarre());
            QTRY_VERIFY_WITH_TIMEOUT(!m_x->fenetres(programme.pid()).isEmpty() || !programme.enMarche(), 240000);
            // A box at start comes before the program's window.
            const QStringList titres = m_x->titres(programme.pid());
            QVERIFY2(!titres.isEmpty() && !titres.contains("Attention"), qPrintable(nom + " : " + titres.join(", ")));
            QVERIFY(programme.arreter());
        }
        ReglagesRegistre& r = ReglagesRegistre::courant();
        QVERIFY2(r.utilisable(), qPrintable(r.erreur()));
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "TeleInst"), "C:\\Tavelinx\\Vuzaz\\Programmes\\Instructeur.txt");
        QString erreur;
        const QString journal = JournalRenumerotation::fichier(maison + "/.local/share/tavelinx/C/Tavelinx/21", &erreur);
        QVERIFY2(journal.startsWith(maison + "/.local/state/tavelinx/Duzovodoridu/"), qPrintable(erreur));
    }

    // Settings that cannot be written are told by the sample set-up, with
    // the reason and how to mend it, and it ends in failure.
    void reglagesImpossiblesDitsParLExemple()
    {
        EnvironnementTest::nouveau();
        const QString ouvert = EnvironnementTest::racine() + "/ouvert-" + QFileInfo(EnvironnementTest::racineC()).fileName();
        QVERIFY(QDir().mkpath(ouvert));
        QVERIFY(::chmod(QFile::encodeName(ouvert).constData(), 0777) == 0);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ouvert));
        QProcess p;
        p.start(TAVELINX_BIN_DIR "/tavelinx-echantillon", {TAVELINX_BIN_DIR});
        QVERIFY(p.waitForFinished(120000));
        const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
        EnvironnementTest::nouveau();
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 1, qPrintable(sortie));
        QVERIFY2(sortie.contains("Réglages impossibles à écrire : Dossier des réglages refusé (" + ouvert
                                 + "/tavelinx/reglages.sqlite) : le dossier " + ouvert
                                 + " peut être modifié par d'autres utilisateurs (pour l'en empêcher : chmod go-w "
                                 + ouvert + ")"),
                 qPrintable(sortie));
        QVERIFY2(!sortie.contains("déjà en place"), qPrintable(sortie));
        QVERIFY(!QFileInfo::exists(ouvert + "/tavelinx"));
    }

    void reglagesIllisiblesSignales()
    {
        EnvironnementTest::nouveau();
        const QString fichier = ReglagesRegistre::fichierParDefaut();
        QDir().mkpath(QFileInfo(fichier).absolutePath());
        {
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        }
        ReglagesRegistre::reinitialiserCourant();
        DialoguesScriptes::installes().attendreMessage("Les réglages ne peuvent pas être lus");
        ControleReglages::signalerSiInutilisable();
        VERIFIER_DIALOGUES();
        QVERIFY(DialoguesScriptes::installes().vues.first().texte.contains(fichier));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(4096, 'x'));

        // A good store says nothing.
        EnvironnementTest::nouveau();
        DialoguesScriptes::installes().reinitialiser();
        ControleReglages::signalerSiInutilisable();
        VERIFIER_DIALOGUES();
    }

    void reglagesEnLectureSeuleSignales()
    {
        EnvironnementTest::nouveau();
        QVERIFY(ReglagesRegistre::courant().EcritReglage("Tavelinx", "Chemin", "AppNom", "Tavelinx"));
        const QString fichier = ReglagesRegistre::courant().fichier();
        ReglagesRegistre::reinitialiserCourant();
        QVERIFY(QFile::setPermissions(fichier, QFileDevice::ReadOwner));
        DialoguesScriptes::installes().reinitialiser();
        DialoguesScriptes::installes().attendreMessage("Les réglages sont en lecture seule");
        ControleReglages::signalerSiInutilisable();
        VERIFIER_DIALOGUES();
        QVERIFY(DialoguesScriptes::installes().vues.first().texte.contains(fichier));
        QCOMPARE(ReglagesRegistre::courant().LitReglage("Tavelinx", "Chemin", "AppNom"), "Tavelinx");
        QCOMPARE(QFile::permissions(fichier) & QFileDevice::WriteOwner, QFileDevice::Permissions());
        QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ReglagesRegistre::reinitialiserCourant();
    }
};

TAVELINX_TEST_MAIN(TstDemarrage)
#include "tst_demarrage.moc"
