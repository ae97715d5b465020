// The player's start-up and the opening of a course: command line, last
// course and its date rules, the open dialog, the resume file, and course
// files that are missing, empty, too long or odd.
#include "BarreDesTaches.h"
#include "CoursDEssai.h"
#include "DossierProgramme.h"
#include "IndicateurTiming.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <sys/stat.h>

using namespace CoursDEssai;

namespace {
const QString autreW = QStringLiteral("C:\\Tavelinx\\22 Train.SQD");
const QString titreDialogue = QStringLiteral("Choisissez un ATA");
}

class TstOuverture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparer();
        ecrireCours(QStringLiteral("Tavelinx/21 Moteur.SQD"), QStringLiteral("C:\\Tavelinx\\21"), 8);
        ecrireCours(QStringLiteral("Tavelinx/22 Train.SQD"), QStringLiteral("C:\\Tavelinx\\22"), 5);
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void premierDemarrage()
    {
        // An empty store, no last course: the window, the settings and the dialog.
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifC("Tavelinx/21 Moteur.SQD"));
        // The answer to the open dialog has to be queued before demarrer(), because the player
        // asks for a course while it is still starting up.
        const auto m = demarrer();
        attendreImages(m);
        // The first dialog shown records its title, filter text and default folder. With no Chemin
        // setting kept yet, the default folder is the root of the test's drive C.
        const DialoguesScriptes::Boite dialogue = DialoguesScriptes::installes().vues.first();
        QCOMPARE(dialogue.titre, titreDialogue);
        QCOMPARE(dialogue.texte, "Déroulé de cours (*.SQD)|*.SQD");
        QCOMPARE(QDir(dialogue.defaut).canonicalPath(), QDir(EnvironnementTest::racineC()).canonicalPath());

        QVERIFY(m->isVisible());
        QVERIFY(m->windowFlags() & Qt::FramelessWindowHint);
        // 1024 x 768 pixels is the 15360 x 11520 twips screen at 15 twips per pixel: 15360 / 1024
        // = 15 and 11520 / 768 = 15.
        QCOMPARE(m->geometry(), QRect(0, 0, 1024, 768));
        QCOMPARE(m->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(m->windowTitle(), "Tavelinx");
        QVERIFY(BarreDesTaches::cachee());
        // Timer1 is already running when start-up ends, firing every 5000 ms.
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        QCOMPARE(controle<QTimer>(m, "Timer1")->interval(), 5000);

        // Screen 15360 x 11520 twips; the strip 6270 x 855.
        QCOMPARE(m->bandeau().FLeftAgr, 15360 - 6270 - 150);
        // 11520 - 855 = 10665 puts the top of the strip on the bottom edge of the screen. The
        // reduced left below is 15360 - 3780 = 11580.
        QCOMPARE(m->bandeau().FTopAgr, 11520 - 855);
        QCOMPARE(m->bandeau().FLeftRed, 15360 - 3780);
        QCOMPARE(m->bandeau().FTopRed, 11520 - 855);
        // Frame F is placed at the enlarged strip position (FLeftAgr, FTopAgr), converted from
        // twips to pixels.
        QCOMPARE(controle<QFrame>(m, "F")->pos(),
                 Twips::versPixels(QPoint(m->bandeau().FLeftAgr, m->bandeau().FTopAgr)));
        // SENSE runs across the whole width, in the bottom 855 twips.
        QCOMPARE(m->findChild<QLabel*>("SENSE")->geometry(), Twips::versPixels(0, 11520 - 855, 15360, 855));
        QCOMPARE(controle<IndicateurTiming>(m, "PTiming")->geometry(), Twips::versPixels(10, 11520 - 310, 300, 300));
        QVERIFY(!controle<IndicateurTiming>(m, "PTiming")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Vue")->geometry(), Twips::versPixels(0, 0, 15360, 11520 - 885));
        // The break hours are decimal hours: 9.5 is 9:30, 11.25 is 11:15, 14.5 is 14:30 and 16.25
        // is 16:15.
        QCOMPARE(m->pauses().heures().matin, 9.5f);
        QCOMPARE(m->pauses().heures().dejeuner, 11.25f);
        QCOMPARE(m->pauses().heures().soir, 14.5f);
        QCOMPARE(m->pauses().heures().depart, 16.25f);
        QVERIFY(!m->etat().StagiaireON);
        QVERIFY(!m->reglages().gardeFocus);
        QVERIFY(m->reglages().imageWeb);
        QVERIFY(!m->reglages().jouerSons);
        QCOMPARE(m->reglages().salle, "DEF");
        QCOMPARE(m->etat().TeleCom, "C:\\Tavelinx\\Vuzaz\\Programmes\\vueelev.vus");

        // The course chosen: loaded at its first entry, remembered.
        QCOMPARE(m->navigation().fichier(), coursW);
        // The chemin is the views folder named on the course file's first line, not the folder the
        // course file sits in.
        QCOMPARE(m->navigation().chemin(), "C:\\Tavelinx\\21");
        QCOMPARE(m->navigation().vues(), 8);
        QCOMPARE(m->navigation().etap(), 0);
        // Label1 counts entries from 1, so etap 0 shows "1". Label2 shows how many entries there
        // are.
        QCOMPARE(m->findChild<QLabel*>("Label1")->text(), "1");
        QCOMPARE(m->findChild<QLabel*>("Label2")->text(), "8");
        // The chosen course is stored as DernChem, and the folder holding it is stored as Chemin,
        // with its trailing backslash.
        QCOMPARE(litReglage("DernOuv", "DernChem"), coursW);
        QCOMPARE(litReglage("Chemin", "Chemin"), "C:\\Tavelinx\\");
        // fins() stays 0 because the player did not end.
        QCOMPARE(fins(), 0);
    }

    void ligneDeCommande_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row gives course 21 in a different command-line shape: quoted, split at the blank
        // into two arguments, lower-case Windows form, or native path bare or quoted.
        QTest::newRow("entre guillemets") << QStringList{"\"C:\\Tavelinx\\21 Moteur.SQD\""};
        QTest::newRow("coupé aux blancs") << QStringList{"C:\\Tavelinx\\21", "Moteur.SQD"};
        QTest::newRow("forme Windows d'un seul tenant") << QStringList{"c:\\tavelinx\\21 moteur.sqd"};
        QTest::newRow("chemin natif") << QStringList{"@C/Tavelinx/21 Moteur.SQD"};
        QTest::newRow("chemin natif entre guillemets") << QStringList{"\"@C/Tavelinx/21 Moteur.SQD\""};
    }
    void ligneDeCommande()
    {
        QFETCH(QStringList, arguments);
        arguments.replaceInStrings("@C", EnvironnementTest::racineC()); // this test's own drive C:
        // A recent last course and a resume file: the command line wins, at entry 0.
        DernierCours::retenir(autreW, aujourdhui);
        FichierReprise::ecrire("C:\\Tavelinx\\21", 4, aujourdhui);
        const auto m = demarrer(arguments);
        attendreImages(m);
        // The comparison is in upper case because the lower-case row keeps its own case.
        QCOMPARE(m->navigation().fichier().toUpper(), coursW.toUpper());
        QCOMPARE(m->navigation().vues(), 8);
        QCOMPARE(m->navigation().etap(), 0);
        // The remote-control file holds the folder, the current entry V0101, the count 8, the next
        // entry V0102 and the index 0.
        QCOMPARE(octetsTelecommande(), telecommande("21", "V0101", 8, "V0102", 0));
        // The course is the one followed now: the console's manual mode
        // finds its folder through the player's last course.
        QCOMPARE(litReglage("DernOuv", "DernChem").toUpper(), coursW.toUpper());
        // DernDate is rewritten with today, in the system's short date form.
        QCOMPARE(DernierCours::date(), LocaleSysteme::dateCourte(aujourdhui));
    }

    // The file exists but lies under no drive the test maps, so only a temporary folder holds it.
    void ligneDeCommandeHorsDesLecteurs()
    {
        QTemporaryDir ailleurs;
        ecrireOctets(ailleurs.filePath("x.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\n");
        DialoguesScriptes::installes().attendreMessage("aucun des lecteurs");
        // An empty answer stands for a cancelled dialog. With no course open, the cancel ends the
        // player.
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        const auto m = demarrer({ailleurs.filePath("x.SQD")});
        attendreImages(m);
        // Told, then the usual opening: here the dialog, cancelled with no course.
        QCOMPARE(fins(), 1);
        QVERIFY(m->termine());
    }

    void dernierCours_data()
    {
        // An empty dernDate means the date is built as today plus decalage. Any other text is
        // written as it stands.
        QTest::addColumn<QString>("dernDate"); // "" = today + offset
        QTest::addColumn<int>("decalage");
        QTest::addColumn<QString>("dernChem");
        QTest::addColumn<bool>("rouvert");
        QTest::newRow("aujourd'hui") << "" << 0 << autreW << true;
        // Two days back is still reopened, while three days back is not. Every row with a path
        // that has no drive letter, a network path, an empty or missing file, an unknown drive or
        // no path falls back to the dialog.
        QTest::newRow("avant-hier") << "" << -2 << autreW << true;
        QTest::newRow("il y a trois jours") << "" << -3 << autreW << false;
        QTest::newRow("il y a quatre jours") << "" << -4 << autreW << false;
        QTest::newRow("jamais") << "1/1/99" << 0 << autreW << false;
        QTest::newRow("date illisible") << "la semaine passée" << 0 << autreW << false;
        QTest::newRow("sans lettre de lecteur") << "" << 0 << "\\Tavelinx\\22 Train.SQD" << false;
        QTest::newRow("chemin réseau") << "" << 0 << "\\\\serveur\\Tavelinx\\22 Train.SQD" << false;
        QTest::newRow("fichier vide") << "" << 0 << "C:\\Tavelinx\\Vide.SQD" << false;
        QTest::newRow("fichier absent") << "" << 0 << "C:\\Tavelinx\\Absent.SQD" << false;
        QTest::newRow("lecteur inconnu") << "" << 0 << "Q:\\Tavelinx\\22 Train.SQD" << false;
        QTest::newRow("aucun") << "" << 0 << "" << false;
    }
    void dernierCours()
    {
        QFETCH(QString, dernDate);
        QFETCH(int, decalage);
        QFETCH(QString, dernChem);
        QFETCH(bool, rouvert);
        ecrireOctets(natifC("Tavelinx/Vide.SQD"), QByteArray());
        // The date is written in the system's short date form, so the player reads it the way it
        // writes it.
        reglage("DernOuv", "DernDate",
                dernDate.isEmpty() ? LocaleSysteme::dateCourte(aujourdhui.addDays(decalage)) : dernDate);
        reglage("DernOuv", "DernChem", dernChem);
        // Chemin is set so that the dialog's default folder can be checked against C:\Tavelinx
        // below.
        reglage("Chemin", "Chemin", "C:\\Tavelinx\\");
        // The dialog is scripted only for rows where it is expected to appear.
        if (!rouvert)
            DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier,
                                                           natifC("Tavelinx/21 Moteur.SQD"));
        const auto m = demarrer();
        attendreImages(m);
        if (rouvert) {
            QCOMPARE(m->navigation().fichier(), autreW);
            QCOMPARE(m->navigation().vues(), 5);
        } else {
            // Exactly one dialog is shown, and the fallback loads course 21, which then becomes
            // the last course.
            QCOMPARE(DialoguesScriptes::installes().vues.size(), 1);
            QCOMPARE(QDir(DialoguesScriptes::installes().vues.first().defaut).canonicalPath(),
                     QDir(natifC("Tavelinx")).canonicalPath());
            QCOMPARE(m->navigation().fichier(), coursW);
            QCOMPARE(m->navigation().vues(), 8);
            QCOMPARE(litReglage("DernOuv", "DernChem"), coursW);
        }
        QCOMPARE(fins(), 0);
    }

    void reprise_data()
    {
        // Last.txt holds a date line and then an index line. The index is kept when the date is at
        // most five days old or in the future, and the index is in 0..7 for the 8-entry course.
        QTest::addColumn<QByteArray>("lastTxt"); // "-": no file; "%d" replaced by the date
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("etap");
        QTest::newRow("du jour") << QByteArray("%d\r\n 3 \r\n") << 0 << 3;
        QTest::newRow("quatre jours") << QByteArray("%d\r\n 3 \r\n") << 4 << 3;
        QTest::newRow("cinq jours") << QByteArray("%d\r\n 3 \r\n") << 5 << 3;
        QTest::newRow("six jours") << QByteArray("%d\r\n 3 \r\n") << 6 << 0;
        QTest::newRow("daté de demain") << QByteArray("%d\r\n 3 \r\n") << -1 << 3;
        QTest::newRow("dernière entrée") << QByteArray("%d\r\n 7 \r\n") << 0 << 7;
        QTest::newRow("index = nombre d'entrées") << QByteArray("%d\r\n 8 \r\n") << 0 << 0;
        QTest::newRow("aucune ligne choisie") << QByteArray("%d\r\n-1 \r\n") << 0 << 0;
        // "2.6" rounds to entry 3. The values -1, 8 and 70000 fall outside the course and give 0.
        QTest::newRow("index décimal") << QByteArray("%d\r\n 2.6 \r\n") << 0 << 3;
        QTest::newRow("index démesuré") << QByteArray("%d\r\n 70000 \r\n") << 0 << 0;
        QTest::newRow("date illisible") << QByteArray("n'importe quoi\r\n 3 \r\n") << 0 << 0;
        QTest::newRow("une ligne") << QByteArray("%d\r\n") << 0 << 0;
        QTest::newRow("octets quelconques") << QByteArray("\x00\xFF\x81\r\n\x9D\r\n", 7) << 0 << 0;
        QTest::newRow("absent") << QByteArray("-") << 0 << 0;
    }
    void reprise()
    {
        QFETCH(QByteArray, lastTxt);
        QFETCH(int, age);
        QFETCH(int, etap);
        if (lastTxt != "-")
            ecrireOctets(natifC("Tavelinx/21/Last.txt"),
                         QByteArray(lastTxt).replace("%d", LocaleSysteme::dateCourte(aujourdhui.addDays(-age)).toLatin1()));
        // Course 21 is retained as today's last course, so it reopens without a dialog and its
        // resume file is read.
        DernierCours::retenir(coursW, aujourdhui);
        const auto m = demarrer();
        attendreImages(m);
        QCOMPARE(m->navigation().fichier(), coursW);
        QCOMPARE(m->navigation().etap(), etap);
        // The fifth line of the remote-control file is the index between spaces. Splitting on '\n'
        // leaves the '\r', so etap 3 gives " 3 \r".
        QCOMPARE(octetsTelecommande().split('\n').value(4), " " + QByteArray::number(etap) + " \r");
        // Nothing was written back.
        if (lastTxt == "-")
            QVERIFY(!QFile::exists(natifC("Tavelinx/21/Last.txt")));
    }

    void repriseMontreLaPage()
    {
        // Resume index 5 is written with yesterday's date, which is within the age allowed.
        FichierReprise::ecrire("C:\\Tavelinx\\21", 5, aujourdhui.addDays(-1));
        DernierCours::retenir(coursW, aujourdhui);
        const auto m = demarrer();
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 5);
        // Entry names count from V0101, so index 5 shows page V0106 and Label1 shows "6".
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0106");
        QCOMPARE(m->findChild<QLabel*>("Label1")->text(), "6");
    }

    // A dialog cancelled at first start, with no course open, ends the player: the window is
    // hidden, the taskbar is shown again and Timer1 is stopped.
    void annulationSansCours()
    {
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        QDir().mkpath(DossierProgramme::natif());
        // vueelev.vus is filled in advance so that its removal at the end can be seen.
        ecrireOctets(natifC("Tavelinx/Vuzaz/Programmes/vueelev.vus"), "21\\V0101$\r\n");
        // The number of taskbar show requests is taken before start, so exactly one more can be
        // counted after.
        const int montrees = BarreDesTaches::montrerDemandes();
        const auto m = demarrer();
        attendreImages(m);
        QCOMPARE(fins(), 1);
        QVERIFY(m->termine());
        QVERIFY(!m->isVisible());
        QVERIFY(!BarreDesTaches::cachee());
        QCOMPARE(BarreDesTaches::montrerDemandes(), montrees + 1);
        // Removed behind the closed window, by the end's writer.
        QTRY_VERIFY(!QFile::exists(natifC("Tavelinx/Vuzaz/Programmes/vueelev.vus")));
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        // The link test's "Hello" stays: only Esc and the designer delete it.
        QCOMPARE(octetsTelecommande(), QByteArray("Hello\r\n"));
    }

    void annulationApresDernierCoursInutilisable()
    {
        // The recent last course is an empty file: the dialog, cancelled; the
        // player stays open on no course instead of ending.
        ecrireOctets(natifC("Tavelinx/Vide.SQD"), QByteArray());
        DernierCours::retenir("C:\\Tavelinx\\Vide.SQD", aujourdhui);
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        const auto m = demarrer();
        attendreImages(m);
        QCOMPARE(fins(), 0);
        // The course holds no entries, yet fichier keeps the empty file's path.
        QCOMPARE(m->navigation().vues(), 0);
        QCOMPARE(m->navigation().fichier(), "C:\\Tavelinx\\Vide.SQD");
        m->AllerA(3); // no course: nothing happens
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 0);
    }

    void choixHorsDesLecteurs()
    {
        // A file chosen outside every drive is refused, and the dialog comes once more.
        QTemporaryDir ailleurs;
        ecrireOctets(ailleurs.filePath("x.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\n");
        DialoguesScriptes& d = DialoguesScriptes::installes();
        // The three scripted steps are used in order: the outside file, the refusal message, then
        // 22 Train.
        d.attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, ailleurs.filePath("x.SQD"));
        d.attendreMessage("aucun des lecteurs");
        d.attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifC("Tavelinx/22 Train.SQD"));
        const auto m = demarrer();
        attendreImages(m);
        QCOMPARE(m->navigation().fichier(), autreW);
        QCOMPARE(m->navigation().vues(), 5);
    }

    void coursLongs_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("vues");
        QTest::addColumn<bool>("avertissement");
        // Up to 350 entries load without a word. Above 350, a critical message is shown, but up to
        // 601 entries are kept. A file of 700 entries is cut to 601.
        QTest::newRow("350 entrées") << 350 << 350 << false;
        QTest::newRow("351 entrées") << 351 << 351 << true;
        QTest::newRow("601 entrées") << 601 << 601 << true;
        QTest::newRow("700 entrées") << 700 << 601 << true;
    }
    void coursLongs()
    {
        QFETCH(int, lignes);
        QFETCH(int, vues);
        QFETCH(bool, avertissement);
        ecrireCours(QStringLiteral("Tavelinx/21 Long.SQD"), QStringLiteral("C:\\Tavelinx\\21"), lignes);
        if (avertissement)
            DialoguesScriptes::installes().attendreMessage("Il y a trop de vues dans ce cours, le maxi c'est 350...");
        const auto m = demarrer({"C:\\Tavelinx\\21 Long.SQD"});
        attendreImages(m);
        if (avertissement)
            QCOMPARE(DialoguesScriptes::installes().vues.first().icone, Dialogues::Icone::Critique);
        QCOMPARE(m->navigation().vues(), vues);
        // entree(vues - 1) is the last entry. Any index at or past the count, or below 0, gives an
        // empty string.
        QCOMPARE(m->navigation().entree(vues - 1), entreeNumero(vues - 1));
        QCOMPARE(m->navigation().entree(vues), QString());
        // Past the end: the last entry, with no next one.
        m->AllerA(5000);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), vues - 1);
        // At the last entry, the next-entry field of the remote-control file is empty and the
        // index is vues - 1.
        QCOMPARE(octetsTelecommande(), telecommande("21", entreeNumero(vues - 1), vues, "", vues - 1));
        // A negative target is clamped to entry 0.
        m->AllerA(-3);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 0);
        // Odd indices set from outside never reach past the course.
        m->navigation().definirEtap(601);
        QCOMPARE(m->navigation().etap(), vues - 1);
        // Affichage() redraws at the clamped index. The calls show that the display copes with
        // either bound.
        m->affichage().Affichage();
        attendreImages(m);
        m->navigation().definirEtap(-1);
        QCOMPARE(m->navigation().etap(), 0);
        m->affichage().Affichage();
        attendreImages(m);
        QCOMPARE(m->navigation().entree(-1), QString());
    }

    // A course that gives no entry leaves the course empty; a missing or
    // empty file says nothing, but a name that holds no file to read (a
    // pipe, a device) is told, with why.
    void coursIllisibles_data()
    {
        QTest::addColumn<QByteArray>("contenu"); // "-": no file; "<tube>": a pipe; "<zero>": /dev/zero
        QTest::addColumn<QString>("message");
        // The message names the course by its Windows path, not by its native path.
        const QString pasUnFichier = QStringLiteral("Le déroulé de cours « C:\\Tavelinx\\21 X.SQD » ne peut pas être "
                                                    "ouvert : ce n'est pas un fichier ordinaire.");
        QTest::newRow("absent") << QByteArray("-") << "";
        QTest::newRow("vide") << QByteArray() << "";
        QTest::newRow("une seule ligne") << QByteArray("C:\\Tavelinx\\21\r\n") << "";
        QTest::newRow("tube") << QByteArray("<tube>") << pasUnFichier;
        QTest::newRow("/dev/zero") << QByteArray("<zero>") << pasUnFichier;
    }
    void coursIllisibles()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, message);
        const QString natif = natifC("Tavelinx/21 X.SQD");
        if (contenu == "<tube>")
            QCOMPARE(::mkfifo(QFile::encodeName(natif).constData(), 0644), 0);
        else if (contenu == "<zero>")
            QVERIFY(QFile::link("/dev/zero", natif));
        else if (contenu != "-")
            ecrireOctets(natif, contenu);
        if (!message.isEmpty())
            DialoguesScriptes::installes().attendreMessage(message);
        const auto m = demarrer({"C:\\Tavelinx\\21 X.SQD"});
        attendreImages(m);
        // The dialogs are checked here, before the last message's text is read.
        VERIFIER_DIALOGUES();
        if (!message.isEmpty())
            QCOMPARE(DialoguesScriptes::installes().vues.last().texte, message);
        QCOMPARE(m->navigation().vues(), 0);
        QCOMPARE(m->navigation().etap(), 0);
        QCOMPARE(fins(), 0);
        // With no entries, AllerA(2) leaves etap at 0.
        m->AllerA(2);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 0);
    }

    void lignesWindows1252()
    {
        // The first line gives the views folder with a lower-case vuzaz. The entries are bytes in
        // Windows-1252, where \xC9 is read as É.
        ecrireOctets(natifC("Tavelinx/21 Accents.SQD"),
                     QByteArray("C:\\Tavelinx\\vuzaz\\21\r\nMESSAGEPAUSE CAF\xC9\r\n\x81\x8D\x9D\r\nV0103\r\n"));
        // The Vuzaz views folder is created under the drive.
        QDir().mkpath(natifC("Tavelinx/Vuzaz/21"));
        // The first entry's message comes in its own characters.
        DialoguesScriptes::installes().attendreMessage("PAUSE CAFÉ");
        const auto m = demarrer({"C:\\Tavelinx\\21 Accents.SQD"});
        attendreImages(m);
        // Every lower-case "vuzaz" of the views folder becomes "Vuzaz".
        QCOMPARE(m->navigation().chemin(), "C:\\Tavelinx\\Vuzaz\\21");
        QCOMPARE(m->navigation().vues(), 3);
        QCOMPARE(m->navigation().entree(0), "MESSAGEPAUSE CAFÉ");
        // Entry 1 is the line made only of the three odd bytes.
        m->AllerA(1);
        attendreImages(m);
        // The bytes come back as they were in the remote-control file.
        QCOMPARE(octetsTelecommande(), QByteArray("21\r\n\x81\x8D\x9D\r\n 3 \r\nV0103\r\n 1 \r\n"));
    }

    void changementDeCours()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->AllerA(4);
        attendreImages(m);
        // Cancelled: the course stays, at its entry.
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        // Charge_Click shows the open dialog again while a course is open.
        m->Charge_Click();
        QCOMPARE(fins(), 0);
        QCOMPARE(m->navigation().fichier(), coursW);
        QCOMPARE(m->navigation().vues(), 8);
        QCOMPARE(m->navigation().etap(), 4);
        // An empty file chosen: the open course stays, whole.
        ecrireOctets(natifC("Tavelinx/Vide.SQD"), QByteArray());
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifC("Tavelinx/Vide.SQD"));
        m->Charge_Click();
        QCOMPARE(m->navigation().fichier(), coursW);
        QCOMPARE(m->navigation().chemin(), "C:\\Tavelinx\\21");
        QCOMPARE(m->navigation().vues(), 8);
        QCOMPARE(m->navigation().etap(), 4);
        QCOMPARE(m->navigation().entree(7), "V0108");
        // Another course: at its first entry, whatever its resume file says.
        FichierReprise::ecrire("C:\\Tavelinx\\22", 3, aujourdhui);
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifC("Tavelinx/22 Train.SQD"));
        m->Charge_Click();
        QCOMPARE(m->navigation().fichier(), autreW);
        QCOMPARE(m->navigation().vues(), 5);
        QCOMPARE(m->navigation().etap(), 0);
        QCOMPARE(m->navigation().entree(5), QString());
        // Changing course leaves etat().CC off.
        QVERIFY(!m->etat().CC);
    }

    // EnregistrePage writes Last.txt for the current entry, and Retour_Click reads that file to go
    // back to the saved entry.
    void retourEtEnregistrement()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->AllerA(6);
        attendreImages(m);
        m->EnregistrePage();
        // The file holds the short date, then the index between spaces, with each line ending in
        // CRLF.
        QCOMPARE(lireOctets(natifC("Tavelinx/21/Last.txt")), QByteArray("10/03/2026\r\n 6 \r\n"));
        m->AllerA(1);
        attendreImages(m);
        // The player moved to entry 1 after saving, so going back returns to the saved 6.
        m->Retour_Click();
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 6);
        // An index outside the course: nothing moves.
        FichierReprise::ecrire("C:\\Tavelinx\\21", 8, aujourdhui);
        m->AllerA(2);
        attendreImages(m);
        // Index 8 is outside the 8-entry course (0..7), so the current entry 2 stays.
        m->Retour_Click();
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 2);
        // The date is not looked at.
        FichierReprise::ecrire("C:\\Tavelinx\\21", 5, aujourdhui.addDays(-30));
        m->Retour_Click();
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 5);
    }

    // "9000,7" is read as 9000, and the unreadable FLeftR as 0. "True" turns trainees on and "1"
    // turns focus on, while "2" turns the web image off.
    void reglagesAuDemarrage()
    {
        reglage("Positions", "FLeftA", "1200");
        reglage("Positions", "FtopA", "9000,7");
        reglage("Positions", "FLeftR", "n'importe");
        reglage("Positions", "Stagiaires", "True");
        reglage("Configuration", "Focus", "1");
        reglage("Configuration", "WEB", "2");
        reglage("Configuration", "SON", "oui");
        reglage("Pauses", "Matin", "abc");
        // The clock is fixed at noon, so the morning (9:30) and lunch (11:15) breaks are already
        // past at start and count as done, while the evening and departure breaks are not.
        Horloge::fixer(QDateTime(aujourdhui, QTime(12, 0)));
        const auto m = demarrer({coursW});
        attendreImages(m);
        QCOMPARE(m->bandeau().FLeftAgr, 1200);
        QCOMPARE(m->bandeau().FTopAgr, 9000);
        QCOMPARE(m->bandeau().FLeftRed, 0);
        QVERIFY(m->etat().StagiaireON);
        QVERIFY(m->reglages().gardeFocus);
        QVERIFY(!m->reglages().imageWeb);
        QVERIFY(m->reglages().jouerSons); // not a number: on
        // One break hour that is not a number: all four back to their defaults.
        QCOMPARE(litReglage("Pauses", "Matin"), "9,5");
        QCOMPARE(litReglage("Pauses", "Dejeuner"), "11,25");
        QCOMPARE(litReglage("Pauses", "Soir"), "14,5");
        QCOMPARE(litReglage("Pauses", "Depart"), "16,25");
        // With the defaults restored and the clock at noon, only the first two breaks are marked
        // done.
        QVERIFY(m->pauses().faite(Pauses::Matin));
        QVERIFY(m->pauses().faite(Pauses::Dejeuner));
        QVERIFY(!m->pauses().faite(Pauses::Soir));
        QVERIFY(!m->pauses().faite(Pauses::Depart));
    }
};

TAVELINX_TEST_MAIN(TstOuverture)
#include "tst_ouverture.moc"
