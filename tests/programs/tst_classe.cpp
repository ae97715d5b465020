// The whole classroom, end to end: the real player full screen on screen 0
// of a real X server, the real console on screen 1, one course and one text
// database (ClasseDEssai). The player is moved with keys typed through the
// X server, and what the console shows is read back from screen 1 itself.
#include "BusMuet.h"
#include "ClasseExemple.h"
#include "DernierCours.h"
#include "EssaiClasse.h"
#include "FichierReprise.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

using namespace ClasseDEssai;

class TstClasse : public EssaiClasse {
    Q_OBJECT

    QString console() const { return constater(m_x->capture(1)).decrire(); }
    static QString attendu(int texte, int image, bool fini, bool barre)
    {
        return Constat{texte, image, fini, barre}.decrire();
    }
    // The trainer ends a program with a key typed into its window once it is
    // on screen, typed again while the program still runs, in case a busy
    // machine lost it: each try waits for the program's end.
    void fermer(Programme& programme, const QString& touche, const char* echec)
    {
        VERIFIER_ATTENTE(programme.attendreFenetre(*m_x, 60000));
        bool fini = false;
        for (int essai = 0; !fini && essai < 20; ++essai) {
            m_x->touche(programme.pid(), touche);
            fini = programme.finit(3000);
        }
        QVERIFY2(fini, echec);
    }
    // The trainer leaves the player with Esc.
    void quitter(Programme& lecteur)
    {
        fermer(lecteur, QStringLiteral("Escape"), "le lecteur ne se ferme pas sur Échap");
    }
    // The trainer closes the console with its "Quitter" menu (Alt+Q).
    void quitterConsole(Programme& instructeur)
    {
        fermer(instructeur, QStringLiteral("alt+q"), "la console ne se ferme pas par « Quitter »");
    }
    // How many pixels of the screen are of about this colour (a JPEG view
    // keeps its flat colours within a few steps).
    static int environ(const QImage& ecran, const QColor& couleur, int ecart = 8)
    {
        int n = 0;
        for (int y = 0; y < ecran.height(); ++y) {
            const auto* ligne = reinterpret_cast<const QRgb*>(ecran.constScanLine(y));
            for (int x = 0; x < ecran.width(); ++x)
                n += std::abs(qRed(ligne[x]) - couleur.red()) <= ecart
                    && std::abs(qGreen(ligne[x]) - couleur.green()) <= ecart
                    && std::abs(qBlue(ligne[x]) - couleur.blue()) <= ecart;
        }
        return n;
    }
    // What the console shows of the sample: the view whose heading is on
    // screen (by its ink) and the view whose picture is the next one (by
    // its background); 0 for none, -1 for several.
    QString consoleExemple() const
    {
        const QImage ecran = m_x->capture(1);
        const QList<ClasseExemple::Vue> vues = ClasseExemple::vues();
        int texte = 0, image = 0;
        for (int n = 1; n <= vues.size(); ++n) {
            if (ClasseDEssai::pixels(ecran, vues[n - 1].encre) >= 100)
                texte = texte == 0 ? n : -1;
            if (environ(ecran, vues[n - 1].fond) >= 3000)
                image = image == 0 ? n : -1;
        }
        return QStringLiteral("texte %1, image %2").arg(texte).arg(image);
    }

    // The designer's hand-off of today: the player starts on the course at
    // entry `index`.
    static void reprendreA(int index)
    {
        QVERIFY(DernierCours::retenir("C:\\Tavelinx\\21 Moteur.SQD", QDate::currentDate()));
        QVERIFY(FichierReprise::ecrire("C:\\Tavelinx\\21", index, QDate::currentDate()));
    }

private Q_SLOTS:
    void initTestCase() { demarrerEcranX(); }
    void init() { preparerClasse(); }

    // The console follows the player through a lesson: before the player
    // runs, at its start, when the trainer leaves it, further on in the
    // course, and at the last view.
    void laConsoleSuitLeLecteur()
    {
        Programme instructeur(*m_x, 1, "Instructeur");
        QVERIFY(instructeur.demarre());
        VERIFIER_ATTENTE(instructeur.attendreFenetre(*m_x, 60000));
        QTRY_COMPARE_WITH_TIMEOUT(console(), attendu(0, 0, false, false), 60000);

        reprendreA(0);
        auto lecteur = std::make_unique<Programme>(*m_x, 0, "Vuzaz");
        QVERIFY(lecteur->demarre());
        QTRY_COMPARE_WITH_TIMEOUT(console(), attendu(1, 2, false, true), 60000);

        // The trainer leaves the player (Esc): the console waits for it.
        quitter(*lecteur);
        QTRY_COMPARE_WITH_TIMEOUT(console(), attendu(0, 0, false, false), 60000);

        reprendreA(2);
        lecteur = std::make_unique<Programme>(*m_x, 0, "Vuzaz");
        QVERIFY(lecteur->demarre());
        QTRY_COMPARE_WITH_TIMEOUT(console(), attendu(3, 4, false, true), 60000);
        quitter(*lecteur);

        // At the last view: "C'est FINI !" in place of a next view.
        reprendreA(NombreVues - 1);
        lecteur = std::make_unique<Programme>(*m_x, 0, "Vuzaz");
        QVERIFY(lecteur->demarre());
        QTRY_COMPARE_WITH_TIMEOUT(console(), attendu(5, 0, true, true), 60000);
        quitter(*lecteur);
        quitterConsole(instructeur);
    }

    // The trainer moves through the course with the player's keys; after
    // each key the console shows the text of the new view and the view after
    // it.
    void laConsoleSuitLesTouches_data()
    {
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<QList<int>>("textes");
        QTest::addColumn<QList<int>>("images");
        QTest::newRow("en avant, en arrière")
            << QStringList{"Right", "space", "Left"} << QList<int>{2, 3, 2} << QList<int>{3, 4, 3};
        QTest::newRow("dernière puis première")
            << QStringList{"End", "Home"} << QList<int>{5, 1} << QList<int>{0, 2};
    }
    void laConsoleSuitLesTouches()
    {
        QFETCH(QStringList, touches);
        QFETCH(QList<int>, textes);
        QFETCH(QList<int>, images);
        Programme instructeur(*m_x, 1, "Instructeur");
        QVERIFY(instructeur.demarre());
        reprendreA(0);
        Programme lecteur(*m_x, 0, "Vuzaz");
        QVERIFY(lecteur.demarre());
        // The player runs and has written its first entry: a key typed now
        // reaches it.
        QTRY_COMPARE_WITH_TIMEOUT(console(), attendu(1, 2, false, true), 60000);
        for (int i = 0; i < touches.size(); ++i) {
            QVERIFY(m_x->touche(lecteur.pid(), touches[i]));
            QTRY_COMPARE_WITH_TIMEOUT(console(), attendu(textes[i], images[i], images[i] == 0, true), 60000);
        }
        quitter(lecteur);
        quitterConsole(instructeur);
    }

    // The course opens a document: its application's window takes the
    // keyboard, and once the trainer has closed it the desktop hands the
    // keyboard to another program's window, the console's. The player takes
    // it back: the trainer's next Space, typed to no window in particular,
    // moves the player, and the console gets no key.
    void leClavierRevientAuLecteurApresUnDocument()
    {
        QByteArray cours("C:\\Tavelinx\\21\r\n" + nomVue(1).toLatin1() + "\r\nNOTICE.TXT\r\n");
        for (int n = 2; n <= NombreVues; ++n)
            cours += nomVue(n).toLatin1() + "\r\n";
        FichiersTest::ecrireOctets(FichiersTest::natifC("Tavelinx/21 Moteur.SQD"), cours);
        FichiersTest::ecrireOctets(FichiersTest::natifC("Tavelinx/21/NOTICE.TXT"), "Notice\r\n");
        // The desktop's opener, first on the player's PATH: the document's
        // window comes and takes the keyboard, as a new window does, and
        // closes two seconds later; the keyboard then goes to the console, as
        // a window manager may give it; the opener ends with the window.
        QTemporaryDir bureau;
        QVERIFY(bureau.isValid());
        const QString ouvert = bureau.filePath("ouvert");
        const QString ouvreur = bureau.filePath("xdg-open");
        FichiersTest::ecrireOctets(ouvreur,
                                   "#!/bin/sh\n"
                                   "xmessage -name documentessai -timeout 2 \"$1\" &\n"
                                   "xdotool search --sync --onlyvisible --classname documentessai windowfocus\n"
                                   "wait\n"
                                   "xdotool search --onlyvisible --name '^Instructeur' windowfocus\n"
                                   "printf '%s' \"$1\" > \""
                                       + ouvert.toUtf8() + "\"\n");
        QVERIFY(QFile::setPermissions(ouvreur, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment chemin;
        chemin.insert("PATH", bureau.path() + u':' + qEnvironmentVariable("PATH"));

        Programme instructeur(*m_x, 1, "Instructeur");
        QVERIFY(instructeur.demarre());
        VERIFIER_ATTENTE(instructeur.attendreFenetre(*m_x, 60000));
        reprendreA(0);
        Programme lecteur(*m_x, 0, "Vuzaz", {}, chemin);
        QVERIFY(lecteur.demarre());
        QTRY_COMPARE_WITH_TIMEOUT(constater(m_x->capture(1)).texte, 1, 60000);
        QVERIFY(m_x->touche(lecteur.pid(), QStringLiteral("Right")));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ouvert), 60000);
        QCOMPARE(QFileInfo(QString::fromUtf8(FichiersTest::lireOctets(ouvert))).canonicalFilePath(),
                 QFileInfo(FichiersTest::natifC("Tavelinx/21/NOTICE.TXT")).canonicalFilePath());

        QTRY_COMPARE_WITH_TIMEOUT(m_x->pidDuClavier(), lecteur.pid(), 20000);
        QVERIFY(m_x->toucheAuClavier(QStringLiteral("space")));
        QTRY_COMPARE_WITH_TIMEOUT(constater(m_x->capture(1)).texte, 2, 60000);
        QVERIFY(m_x->pidDuClavier() != instructeur.pid());
        quitter(lecteur);
        quitterConsole(instructeur);
    }

    // A session bus whose daemon is stuck, silent from the start, silent
    // once it has accepted the authentication, or silent once it has
    // answered the connection's Hello (Qt's accessibility bridge then waits
    // 25 s on each of its calls), or one that rejects the programs'
    // mechanism: each program shows its window as with a bus that answers,
    // within 5 s (the D-Bus library would wait for the stuck daemon for
    // ever), the player with its course (it reads its server's
    // password as it starts), and leaves when the trainer asks.
    void unBusMuetNeRetientAucuneFenetre_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<int>("ecran");
        QTest::addColumn<int>("mode");
        const QList<QPair<const char*, BusMuet::Mode>> modes{
            {"muet", BusMuet::Mode::Muet},
            {"salue puis se tait", BusMuet::Mode::SalueSeulement},
            {"accueille puis se tait", BusMuet::Mode::AccueilleSeulement},
            {"refuse", BusMuet::Mode::Rejette}};
        for (const auto& [nom, mode] : modes) {
            QTest::addRow("lecteur, bus %s", nom) << "Vuzaz" << 0 << int(mode);
            QTest::addRow("console, bus %s", nom) << "Instructeur" << 1 << int(mode);
            QTest::addRow("concepteur, bus %s", nom) << "Duzovodoridu" << 1 << int(mode);
        }
    }
    void unBusMuetNeRetientAucuneFenetre()
    {
        QFETCH(QString, programme);
        QFETCH(int, ecran);
        QFETCH(int, mode);
        const BusMuet bus{BusMuet::Mode(mode)};
        QVERIFY(!bus.adresse().isEmpty());
        QProcessEnvironment muet;
        muet.insert("DBUS_SESSION_BUS_ADDRESS", bus.adresse());
        reprendreA(0);
        Programme p(*m_x, ecran, programme, {}, muet);
        QVERIFY(p.demarre());
        VERIFIER_ATTENTE(p.attendreFenetre(*m_x, 5000));
        if (programme == "Vuzaz") {
            QTRY_VERIFY_WITH_TIMEOUT(environ(m_x->capture(0), couleurVue(1)) > 0, 10000);
            quitter(p);
        } else if (programme == "Instructeur") {
            quitterConsole(p);
        } else {
            // Shown is all this row asks of the designer.
            p.tuer();
        }
    }

    // The classroom as the set-up leaves it on a new machine: the sample
    // set up into this test's empty tree, then the console and the player
    // started from their launchers in the program folder, the player on the
    // sample course. With no setting written by the test, the console shows
    // the first view's text and the next view's picture; the player's boxes
    // bear their own titles, and nothing more.
    void laClasseDExempleMarcheTelleQuelle()
    {
        EnvironnementTest::nouveau();
        QProcess installation;
        installation.start(TAVELINX_BIN_DIR "/tavelinx-echantillon", {TAVELINX_BIN_DIR});
        QVERIFY(installation.waitForFinished(60000));
        QCOMPARE(installation.exitCode(), 0);
        const QString programmes = EnvironnementTest::racineC() + "/Tavelinx/Vuzaz/Programmes/";

        Programme instructeur(*m_x, 1, programmes + "Instructeur.exe");
        QVERIFY(instructeur.demarre());
        VERIFIER_ATTENTE(instructeur.attendreFenetre(*m_x, 60000));
        QTRY_COMPARE_WITH_TIMEOUT(m_x->titres(instructeur.pid()), QStringList{"Instructeur (SQD)"}, 60000);
        Programme lecteur(*m_x, 0, programmes + "Tavelinx.exe", {ClasseExemple::cours()});
        QVERIFY(lecteur.demarre());
        QTRY_COMPARE_WITH_TIMEOUT(consoleExemple(), QStringLiteral("texte 1, image 2"), 60000);

        // The third entry after the first is the message: its box is titled
        // as the player titles it.
        VERIFIER_ATTENTE(lecteur.attendreFenetre(*m_x, 60000));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(m_x->touche(lecteur.pid(), QStringLiteral("Right")));
            QTest::qWait(500);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_x->titres(lecteur.pid()).contains("Messieurs - Dames..."), 60000);
        for (const QString& titre : m_x->titres(lecteur.pid()))
            QVERIFY2(!titre.contains(u'—'), qPrintable(titre));
        QElapsedTimer t;
        t.start();
        while (m_x->titres(lecteur.pid()).contains("Messieurs - Dames...") && t.elapsed() < 60000) {
            m_x->touche(lecteur.pid(), QStringLiteral("Return"), QStringLiteral("Messieurs - Dames..."));
            QTest::qWait(500);
        }
        // The box answered, the keyboard is the player's, not the console's:
        // the trainer's next Space, typed to no window in particular, moves
        // the player to the view after the message.
        QTRY_COMPARE_WITH_TIMEOUT(m_x->pidDuClavier(), lecteur.pid(), 60000);
        QVERIFY(m_x->toucheAuClavier(QStringLiteral("space")));
        QTRY_COMPARE_WITH_TIMEOUT(consoleExemple(), QStringLiteral("texte 3, image 0"), 60000);
        QVERIFY(m_x->pidDuClavier() != instructeur.pid());
        quitter(lecteur);
        QTRY_COMPARE_WITH_TIMEOUT(consoleExemple(), QStringLiteral("texte 0, image 0"), 60000);
        quitterConsole(instructeur);
    }
    // The sample tool writes a classroom only into a folder that exists:
    // an option or a wrong folder gets the usage and nothing written.
    void lOutilDExempleRefuseCeQuiNEstPasUnDossier_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("usageSurSortie");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << true;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << true;
        QTest::newRow("option inconnue") << QStringList{"--version"} << 2 << false;
        QTest::newRow("dossier absent") << QStringList{"/nulle/part"} << 2 << false;
        QTest::newRow("aucun argument") << QStringList{} << 2 << false;
        QTest::newRow("deux arguments") << QStringList{TAVELINX_BIN_DIR, TAVELINX_BIN_DIR} << 2 << false;
    }
    void lOutilDExempleRefuseCeQuiNEstPasUnDossier()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(bool, usageSurSortie);
        EnvironnementTest::nouveau();
        QProcess outil;
        outil.setWorkingDirectory(EnvironnementTest::racineC());
        outil.start(TAVELINX_BIN_DIR "/tavelinx-echantillon", arguments);
        QVERIFY(outil.waitForFinished(60000));
        QCOMPARE(outil.exitCode(), code);
        const QByteArray usage = usageSurSortie ? outil.readAllStandardOutput() : outil.readAllStandardError();
        QVERIFY2(usage.startsWith("usage: tavelinx-echantillon"), usage.constData());
        QVERIFY(!QFileInfo::exists(EnvironnementTest::racineC() + "/Tavelinx"));
        QVERIFY(QDir(EnvironnementTest::racineC()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

TAVELINX_TEST_MAIN(TstClasse)
#include "tst_classe.moc"
