// The version check of the designer's start and the update installer,
// through the main window against a real loopback web server: the frame
// "Versions des programmes" for fixture version files and program dates, a
// version file that cannot be read (empty, binary, 10 MB, dates in another
// form) told and compared with nothing, a site that never answers leaving
// the window alone; and an installer that runs only when its signature is
// good against the shipped keyring (the recording launcher starts nothing
// on a bad, foreign or missing signature, or without a keyring).
#include "CadreVersions.h"
#include "DialoguesScriptes.h"
#include "EditeurDeroule.h"
#include "EssaiConcepteur.h"
#include "Telecharger.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "LanceurEnregistreur.h"
#include "LitAppNom.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "ServeurBoucle.h"
#include "ServeurMuet.h"
#include "VersionsProgrammes.h"

#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace FichiersTest;

namespace {
// Runs the designer's start-up version check and its update installer against files the tests
// write themselves. Each test puts dated script files in the program folder as the three programs,
// and writes a version file (and maybe an installer with its signature) into a temporary site
// directory. A loopback server serves that directory, and its URL is stored as the reader's Site
// setting. The test then starts the designer and waits until the version frame is no longer busy.
// It asserts on the frame's date labels and their colour, recorded beeps and dialogs, the
// recording launcher's starts and leftover temporaries. init rebuilds settings, site and keyring
// before every test, so the helpers run after init and before demarrer.
const QString app = QStringLiteral("Duzovodoridu");
const QString lecteur = QStringLiteral("Tavelinx");

ReglagesRegistre& reglages()
{
    return ReglagesRegistre::courant();
}

// The programs and the keyring all go under this folder: installes dates the programs here, init
// copies the keyring here, and the missing-keyring case deletes it from here.
QString programmes(const QString& nom)
{
    return natifC("Tavelinx/Vuzaz/Programmes/" + nom);
}


// QFINDTESTDATA locates the fixture under the test's donnees directory, so the bytes are those
// shipped with the test, not generated ones.
QByteArray donnee(const QString& nom)
{
    return lireOctets(QFINDTESTDATA("donnees/" + nom));
}
}

class TstVersionsConcepteur : public EssaiConcepteur {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_site;
    // Serves m_site's directory over loopback. init replaces m_site each test, and cleanup
    // releases this server, so every test serves a fresh empty site.
    std::unique_ptr<ServeurBoucle> m_web;

    CadreVersions* cadre() { return c<CadreVersions>("Frame5"); }
    // The six labels come in pairs per program, installed date then site date: index 0 is the
    // designer's installed date, 1 its site date, 2 the second program's installed date, and so
    // on.
    QLabel* labV(int i) { return c<QLabel>(QStringLiteral("LabV(%1)").arg(i)); }
    // Only the exact colour Qt::red counts. Any other shade reads as not red.
    bool rouge(int i) { return labV(i)->palette().color(QPalette::WindowText) == QColor(Qt::red); }

    // The three programs of the program folder with these dates ("" for a
    // program missing).
    void installes(const QStringList& dates)
    {
        const QStringList noms{"Duzovodoridu.exe", "Instructeur.exe", "Tavelinx.exe"};
        for (int i = 0; i < 3; ++i) {
            // An empty date leaves that program's file absent rather than writing an undated one.
            if (dates[i].isEmpty())
                continue;
            // The content only makes the file exist. The check compares the date set just below.
            ecrireOctets(programmes(noms[i]), "#!/bin/sh\n");
            // Dates are parsed as dd/MM/yyyy, and the frame shows them as dd/MM/yy: "15/08/2006"
            // appears as "15/08/06".
            dater(programmes(noms[i]), QDateTime(QDate::fromString(dates[i], "dd/MM/yyyy"), QTime(12, 0)));
        }
    }
    void site(const QByteArray& version)
    {
        // The version file is written before the server starts, so the first request already finds
        // it.
        ecrireOctets(m_site->filePath("Version.txt"), version);
        m_web = ServeurBoucle::web(m_site->path());
        QVERIFY(m_web);
        reglages().EcritReglage(lecteur, "Configuration", "Site", m_web->url());
    }
    // QTRY_VERIFY_WITH_TIMEOUT keeps processing events while it polls, for up to 20000 ms, until
    // the frame is no longer busy.
    void attendre() { QTRY_VERIFY_WITH_TIMEOUT(!cadre()->occupe(), 20000); }
    // A designer older than the server's: the frame open.
    void cadreOuvert()
    {
        // Only the designer is older (15/08 against 01/09), so the frame opens with label 0 in
        // red. The installation tests call installeur before this.
        installes({"15/08/2006", "01/06/2006", "01/06/2006"});
        site("[Date=01/09/2006]\r\n[Date=01/06/2006]\r\n[Date=01/06/2006]\r\n");
        demarrer();
        attendre();
        QVERIFY(cadre()->isVisible());
    }
    void installeur(const QByteArray& programme, const QByteArray& signature)
    {
        // A null array leaves the file off the site, which is how the missing-program and
        // missing-signature cases arise. An empty but non-null array would write an empty file
        // instead.
        if (!programme.isNull())
            ecrireOctets(m_site->filePath("Diapolaris.exe"), programme);
        if (!signature.isNull())
            ecrireOctets(m_site->filePath("Diapolaris.exe.sig"), signature);
    }

private Q_SLOTS:
    void initTestCase() { installerAffichage(); }
    void cleanupTestCase() { retirerAffichage(); }
    void init()
    {
        preparerConcepteur();
        // The cached application name is cleared so the AppNom setting written below is read
        // afresh this test.
        sAppNom().clear();
        m_site = std::make_unique<QTemporaryDir>();
        reglages().EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        reglages().EcritReglage(app, "Chemin", "TextVisible", "Non");
        reglages().EcritReglage(app, "Chemin", "AppNom", lecteur);
        // A fresh keyring copy every test lets the missing-keyring case delete it without touching
        // later tests.
        ecrireOctets(programmes("MisesAJour.gpg"), donnee("MisesAJour.gpg"));
    }
    void cleanup()
    {
        f.reset();
        m_web.reset();
        Ecran::liberer();
        VERIFIER_DIALOGUES();
    }

    // The dates of the site beside those of the program folder: the frame
    // shows when a program is older, its installed date in red, with a
    // beep; a program missing compares nothing.
    void versions_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("rouges"); // indexes of LabV in red; "-" no frame
        QTest::addColumn<QStringList>("libelles");
        // One date per CRLF line, in the order designer, second program, third program.
        const QByteArray troisLignes = "[Date=01/09/2006]\r\n[Date=01/06/2006]\r\n[Date=01/06/2006]\r\n";
        // For the older designer these pairs read: installed 15/08/06 against site 01/09/06, then
        // 01/06/06 against 01/06/06 twice.
        const QStringList libelles{"15/08/06", "01/09/06", "01/06/06", "01/06/06", "01/06/06", "01/06/06"};
        QTest::newRow("concepteur plus ancien")
            << troisLignes << QStringList{"15/08/2006", "01/06/2006", "01/06/2006"} << "0" << libelles;
        QTest::newRow("tous à jour") << troisLignes << QStringList{"01/09/2006", "02/06/2006", "01/06/2006"} << "-"
                                     << QStringList{"01/09/06", "01/09/06", "02/06/06",
                                                    "01/06/06", "01/06/06", "01/06/06"};
        // The second program is missing, so even the older designer (15/08 against 01/09) shows no
        // frame: one absent program stops every comparison.
        QTest::newRow("console absente") << troisLignes << QStringList{"15/08/2006", "", "01/06/2006"} << "-"
                                         << QStringList{"15/08/06", "01/09/06", "", "01/06/06", "01/06/06", "01/06/06"};
        // Only the bracketed date in each line counts. Here the designer (15/08 < 01/09) and the
        // second program (01/06 < 01/07) are older, giving red labels 0 and 2.
        QTest::newRow("texte autour des crochets") << QByteArray(
            "Duzovodoridu [Date=01/09/2006] version 3\r\nInstructeur [Date=01/07/2006]\r\n  Vuzaz [Date=01/06/2006] \r\n")
                                                   << QStringList{"15/08/2006", "01/06/2006", "01/06/2006"} << "02"
                                                   << QStringList{"15/08/06", "01/09/06", "01/06/06",
                                                                  "01/07/06", "01/06/06", "01/06/06"};
        // A quoted field keeps its comma, so "x, [Date=01/06/2006]" is one field. The third date
        // 02/06 is newer than the installed 01/06, so label 4 turns red.
        QTest::newRow("une ligne, champs entre guillemets, LF seuls")
            << QByteArray("\"[Date=01/09/2006]\", \"x, [Date=01/06/2006]\",[Date=02/06/2006]\n")
            << QStringList{"01/09/2006", "01/06/2006", "01/06/2006"} << "4"
            << QStringList{"01/09/06", "01/09/06", "01/06/06", "01/06/06", "01/06/06", "02/06/06"};
        // These forms are expected to read as the same days as troisLignes, giving the same labels
        // and red index.
        QTest::newRow("autres formes de date")
            << QByteArray("[Date=2006-09-01]\r\n[Date=1.6.2006]\r\n[Date=1 juin 2006]\r\n")
            << QStringList{"15/08/2006", "01/06/2006", "01/06/2006"} << "0" << libelles;
    }
    void versions()
    {
        QFETCH(QByteArray, version);
        QFETCH(QStringList, dates);
        QFETCH(QString, rouges);
        QFETCH(QStringList, libelles);
        installes(dates);
        site(version);
        demarrer();
        attendre();
        VERIFIER_DIALOGUES();
        // "-" means no frame, and therefore no beep and no red label.
        const bool montre = rouges != "-";
        QCOMPARE(cadre()->isVisible(), montre);
        QCOMPARE(dialogues().bips, montre ? 1 : 0);
        if (!montre) {
            for (int i = 0; i < 6; ++i)
                QVERIFY(!rouge(i));
            return;
        }
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(labV(i)->text(), libelles[i]);
            QCOMPARE(rouge(i), rouges.contains(QString::number(i)));
        }
        QCOMPARE(c<QPushButton>("Command26(0)")->text(), "Fermer et installer les mises à jours");
        // Closing, not installing, holds the focus. Clicking it hides the frame and must leave no
        // temporary files behind.
        QVERIFY(c<QPushButton>("Command26(1)")->hasFocus());
        QTest::mouseClick(c<QPushButton>("Command26(1)"), Qt::LeftButton);
        QVERIFY(!cadre()->isVisible());
        QCOMPARE(temporairesRestants(), QStringList());
    }

    // A version file that cannot be read, or lacks a date: nothing compared,
    // nothing said, at every start.
    void versionIlisible_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::newRow("vide") << QByteArray("");
        // The three dates are all there, but a NUL byte among them makes the whole file
        // unreadable.
        QTest::newRow("binaire") << QByteArray("[Date=01/09/2006]\r\n") + QByteArray(1, '\0')
                                        + QByteArray("\x01\x02[Date=01/06/2006]\r\n[Date=01/06/2006]\r\n");
        // Valid lines followed by 10 × 1024 × 1024 = 10485760 spaces: the size alone must make the
        // file rejected.
        QTest::newRow("10 Mo") << QByteArray("[Date=01/09/2006]\r\n[Date=01/06/2006]\r\n[Date=01/06/2006]\r\n")
                                      + QByteArray(10 * 1024 * 1024, ' ');
        // Read as dd/MM, "08/31/2006" asks for month 31, so the date does not exist.
        QTest::newRow("mois et jour inversés")
            << QByteArray("[Date=08/31/2006]\r\n[Date=06/30/2006]\r\n[Date=06/30/2006]\r\n");
        // Only two fields for three programs: nothing is compared.
        QTest::newRow("deux champs") << QByteArray("[Date=01/09/2006]\r\n[Date=01/06/2006]\r\n");
        QTest::newRow("sans crochet fermant")
            << QByteArray("[Date=01/09/2006\r\n[Date=01/06/2006]\r\n[Date=01/06/2006]\r\n");
        QTest::newRow("sans date") << QByteArray("Duzovodoridu\r\nInstructeur\r\nVuzaz\r\n");
    }
    void versionIlisible()
    {
        QFETCH(QByteArray, version);
        installes({"15/08/2006", "01/06/2006", "01/06/2006"});
        site(version);
        demarrer();
        attendre();
        VERIFIER_DIALOGUES();
        // Not even an error dialog: an unreadable file is silent.
        QCOMPARE(dialogues().vues.size(), 0);
        QVERIFY(!cadre()->isVisible());
        QCOMPARE(dialogues().bips, 0);
        QCOMPARE(temporairesRestants(), QStringList());
    }

    // No site, no file on the site, a site that never answers: nothing shown,
    // and the window is never held while the site is asked.
    void injoignable_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::newRow("pas de site") << "";
        QTest::newRow("pas de fichier") << "absent";
        QTest::newRow("site muet") << "muet";
    }
    void injoignable()
    {
        QFETCH(QString, cas);
        installes({"15/08/2006", "01/06/2006", "01/06/2006"});
        // Built for every case, but only the "muet" case points the Site setting at it.
        ServeurMuet muet;
        Telechargement::Options& options = CadreVersions::optionsWeb();
        const Telechargement::Options avant = options;
        // The web options are shared through CadreVersions::optionsWeb(), so both timeouts are
        // shortened here. The scope guard restores the saved copy when the test returns, failed
        // checks included.
        options.connexion = 2;
        options.blocage = 2;
        const auto remettre = qScopeGuard([&options, avant] { options = avant; });
        // In the "" case no Site setting is written at all, since init never writes one. "absent"
        // serves an empty directory with no Version.txt.
        if (cas == "absent") {
            m_web = ServeurBoucle::web(m_site->path());
            QVERIFY(m_web);
            reglages().EcritReglage(lecteur, "Configuration", "Site", m_web->url());
        } else if (cas == "muet") {
            reglages().EcritReglage(lecteur, "Configuration", "Site",
                                    QStringLiteral("http://127.0.0.1:%1/").arg(muet.port()));
        }
        // The check runs while the window goes on: the beats below come
        // during the wait for the silent site.
        demarrer();
        // Counting 50 ms beats during the wait shows the event loop kept running: at least 5 beats
        // means about 250 ms of unblocked waiting.
        int battements = 0;
        QTimer horloge;
        connect(&horloge, &QTimer::timeout, this, [&] { ++battements; });
        horloge.start(50);
        attendre();
        if (cas == "muet") {
            QVERIFY(battements >= 5);
            // The silent server saw a connection, so the wait really was on the site and not a
            // skipped request.
            QVERIFY(muet.connexions() >= 1);
        }
        QVERIFY(!cadre()->isVisible());
        QCOMPARE(dialogues().bips, 0);
        QCOMPARE(temporairesRestants(), QStringList());
    }

    // "Fermer et installer": the installer runs only when its signature is
    // good against the keyring of the program folder; else it is deleted,
    // the author is told why, and nothing is started.
    void installation_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message"); // "" when the installer runs
        QTest::newRow("signature bonne") << "bonne"
                                         << "";
        QTest::newRow("signature d'une autre clé") << "autre"
                                                   << "La signature du programme d'installation n'est pas valide";
        QTest::newRow("programme modifié") << "modifie"
                                           << "La signature du programme d'installation n'est pas valide";
        QTest::newRow("signature absente") << "sans signature"
                                           << "La signature du programme d'installation n'a pas pu être récupérée";
        QTest::newRow("signature qui n'en est pas une") << "bidon"
                                                        << "La signature du programme d'installation n'est pas valide";
        QTest::newRow("trousseau absent") << "sans trousseau"
                                          << "Le trousseau des clés des mises à jour";
        QTest::newRow("programme absent") << "sans programme"
                                          << "Le programme d'installation n'a pas pu être récupéré";
    }
    void installation()
    {
        QFETCH(QString, cas);
        QFETCH(QString, message);
        const QByteArray programme = donnee("Diapolaris.exe");
        QByteArray envoye = programme;
        QByteArray signature = donnee("Diapolaris.exe.sig");
        // Only the bytes sent or the signature change per case. programme stays the original, so a
        // successful run is compared against what was signed.
        if (cas == "autre")
            signature = donnee("Diapolaris.exe.autre.sig");
        else if (cas == "modifie")
            envoye = programme + "rm -rf \"$HOME\"\n";
        else if (cas == "sans signature")
            signature = QByteArray();
        else if (cas == "bidon")
            signature = "-----BEGIN PGP SIGNATURE-----\nrien\n-----END PGP SIGNATURE-----\n";
        else if (cas == "sans programme")
            envoye = QByteArray();
        // QVERIFY also proves the keyring copied by init was there to remove.
        if (cas == "sans trousseau")
            QVERIFY(QFile::remove(programmes("MisesAJour.gpg")));
        installeur(envoye, signature);
        cadreOuvert();
        // The spy is attached before the click, so a programmeTermine emitted during installation
        // is counted.
        QSignalSpy fin(f.get(), &Organisate::programmeTermine);
        // The expected message is registered before the click that raises it.
        if (!message.isEmpty())
            dialogues().attendreMessage(message);
        QTest::mouseClick(c<QPushButton>("Command26(0)"), Qt::LeftButton);
        attendre();
        VERIFIER_DIALOGUES();
        if (message.isEmpty()) {
            QCOMPARE(lanceur().demarrages.size(), 1);
            const QString lance = lanceur().demarrages.first().programme;
            QCOMPARE(lireOctets(lance), programme);
            QVERIFY(QFileInfo(lance).isExecutable());
            // 0x0077 masks every group and other permission bit, so the installer's folder must be
            // open to its owner only.
            QCOMPARE(QFile::permissions(QFileInfo(lance).absolutePath()) & 0x0077, QFileDevice::Permissions());
            QVERIFY(lance.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
            // The installer is started, then the window closes and the finished signal comes once.
            QTRY_COMPARE(fin.count(), 1);
            QVERIFY(!f->isVisible());
            // The installer's folder stays for it to run from.
            QVERIFY(QDir(QFileInfo(lance).absolutePath()).removeRecursively());
            return;
        }
        // Every refusal ends with a critical dialog, starts nothing and leaves the window and
        // frame open with the install button still enabled, so the author can try again.
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Critique);
        QCOMPARE(lanceur().demarrages.size(), 0);
        QCOMPARE(temporairesRestants(), QStringList());
        QCOMPARE(fin.count(), 0);
        QVERIFY(f->isVisible());
        QVERIFY(cadre()->isVisible());
        QVERIFY(c<QPushButton>("Command26(0)")->isEnabled());
    }

    // Unsaved work is asked about before anything is fetched: No leaves all
    // as it was.
    void travailNonEnregistre()
    {
        installeur(donnee("Diapolaris.exe"), donnee("Diapolaris.exe.sig"));
        cadreOuvert();
        // After leverMarque the install click must raise the unsaved-work question first.
        f->editeur().leverMarque();
        dialogues().attendreMessage("Votre travail n'a pas été enregistré, continuer cependant ???",
                                    Dialogues::Reponse::Non);
        QTest::mouseClick(c<QPushButton>("Command26(0)"), Qt::LeftButton);
        // Answering No returns at once: the frame is not busy right after the click, with no wait,
        // so nothing was fetched.
        QVERIFY(!cadre()->occupe());
        QCOMPARE(lanceur().demarrages.size(), 0);
        QVERIFY(f->isVisible());
        QCOMPARE(temporairesRestants(), QStringList());
    }

    // The rules of the file without the window.
    void champs_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("attendus");
        // At most 3 fields are returned, so "d" is dropped.
        QTest::newRow("lignes") << "a\r\nb\r\nc\r\nd" << QStringList{"a", "b", "c"};
        QTest::newRow("virgules et blancs") << "  a , b,c" << QStringList{"a", "b", "c"};
        // A closing quote ends the field, so " x" after "a, b" is discarded. The blank line
        // between is skipped.
        QTest::newRow("guillemets") << "\"a, b\" x,c\r\n\r\nd" << QStringList{"a, b", "c", "d"};
        QTest::newRow("lignes vides") << "\r\n\r\na\n\nb" << QStringList{"a", "b"};
    }
    void champs()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, attendus);
        // Runs the field splitting directly with a limit of 3, outside the window and without any
        // server.
        QCOMPARE(VersionsProgrammes::champs(texte, 3), attendus);
    }
};

TAVELINX_TEST_MAIN(TstVersionsConcepteur)
#include "tst_versions_concepteur.moc"
