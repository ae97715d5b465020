// The designer's main window driven as an author would: start-up, opening a
// course, building and saving it, the unsaved-work mark and its lock, view
// files on disk, the views folder, the command line and leaving.
#include "CarteLecteurs.h"
#include "ColonnesCours.h"
#include "DemarrageConcepteur.h"
#include "DialoguesScriptes.h"
#include "EditeurDeroule.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "InstanceUnique.h"
#include "LimiteTailleFichier.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "LitAppNom.h"
#include "LocaleSysteme.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "EnregistrementCours.h"
#include "ZoneVue.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

using namespace FichiersTest;

namespace {
// Used as the settings section for the designer's Chemin and DATA keys, as the single-instance
// name, and as the title expected on some boxes; a test that clears it with EffaceReglages starts
// as a first run.
const QString app = QStringLiteral("Duzovodoridu");
// A course file as written to disk. The first line is the views folder and each further CR LF line
// is one entry, so ouvrirMoteur expects four entries and not five. The message line holds one
// non-ASCII byte that the list shows as É. Tests compare the file against these exact bytes after
// a refused, failed or abandoned save.
const QByteArray coursMoteur = "C:\\Tavelinx\\21\r\nV0101\r\nP0101\r\nMESSAGEPAUSE CAF\xC9\r\nV0102\r\n";

// Writes a 40 by 30 picture filled with one colour. The format is passed explicitly, so a view
// without an extension still holds real BMP, PNG or JPEG data. A failed QVERIFY here only returns
// from this helper.
void image(const QString& natif, const char* format, QColor couleur)
{
    // The size is checked by rafraichirLesListes through imageVue().size(), and pixel checks at
    // (5, 5) read the fill colour back.
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(couleur);
    QVERIFY(i.save(natif, format));
}

// A product root with the chapter 21: views without extension in three
// formats, a file that is no picture, and two course files.
void produit()
{
    // mkpath also creates the Tavelinx product root that CheminOrg points at in init.
    QDir().mkpath(natifC("Tavelinx/21"));
    QDir().mkpath(natifC("Tavelinx/Autre"));
    // V0101, V0102 and P0101 have no extension while V0103.bmp has one, so the rename tests can
    // show the extension being removed.
    image(natifC("Tavelinx/21/V0101"), "BMP", Qt::red);
    image(natifC("Tavelinx/21/V0102"), "PNG", Qt::green);
    image(natifC("Tavelinx/21/V0103.bmp"), "BMP", Qt::blue);
    image(natifC("Tavelinx/21/P0101"), "JPEG", Qt::gray);
    // Listed among the available views like the others but not loadable as a picture, so images
    // expects no pixmap for it.
    ecrireOctets(natifC("Tavelinx/21/NOTPIC"), "ceci n'est pas une image");
    // The two course files sit in the product root, so File1 opened there lists exactly these two.
    // The one in the Autre subfolder shows up only after moving the folder list.
    ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), coursMoteur);
    ecrireOctets(natifC("Tavelinx/22 Autre.SQD"), "C:\\Tavelinx\\21\r\nV0102\r\n");
    ecrireOctets(natifC("Tavelinx/Autre/99 Loin.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\n");
}

}

// Each test drives the main window held in f, which the inherited demarrer creates, with the
// fixture written by init. Widgets are reached through c<T>, given the object name each control
// carries, and settings are kept in ReglagesRegistre::courant().
class TstOrganisate : public EssaiConcepteur {
    Q_OBJECT

    QListWidget* list1() { return c<QListWidget>("List1"); }
    // File1 lists the course files of the folder list's folder, and File2 lists the available
    // views of the course's views folder.
    ListeFichiers* file1() { return c<ListeFichiers>("File1"); }
    ListeFichiers* file2() { return c<ListeFichiers>("File2"); }
    void clic(const QString& bouton) { QTest::mouseClick(c<QPushButton>(bouton), Qt::LeftButton); }

    // Opening happens through a click on the file, as an author would do it. The folder line of
    // the file does not appear in List1.
    void ouvrirMoteur()
    {
        QVERIFY(cliquerElement(file1(), "21 Moteur.SQD"));
        QCOMPARE(textes(list1()), (QStringList{"V0101", "P0101", "MESSAGEPAUSE CAFÉ", "V0102"}));
    }
    // Selects the row by clicking the text it shows, so the list's own click handling runs and
    // fills Text1, the previews and Label1.
    void choisirLigne(int ligne) { QVERIFY(cliquerElement(list1(), list1()->item(ligne)->text())); }

private Q_SLOTS:
    void initTestCase() { installerAffichage(); }
    void cleanupTestCase() { retirerAffichage(); }

    // Each test starts from a prepared designer, a fresh simulated display mode so no mode request
    // carries over, the product files, lists opened on C:\Tavelinx, and TextA hidden. The
    // clipboard is emptied so that a click on Text2 does not ask to paste a leftover text.
    void init()
    {
        preparerConcepteur();
        affichage = ModeAffichageSimule();
        produit();
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "TextVisible", "Non");
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { nettoyerConcepteur(); }

    // ---- Start-up ---------------------------------------------------------

    void premierDemarrageSansReglages()
    {
        // Removing every designer setting makes this a first start: the folder and drive lists
        // fall back to the root of drive C.
        ReglagesRegistre::courant().EffaceReglages(app);
        // A course in the drive root, so File1 has one entry to show and to open.
        ecrireOctets(natifC("Racine.SQD"), "C:\\Tavelinx\\21\r\n");
        demarrer();
        VERIFIER_DIALOGUES();
        QCOMPARE(c<ListeDossiers>("Dir1")->chemin(), "C:\\");
        QCOMPARE(c<ListeLecteurs>("Drive1")->lecteur(), QChar('C'));
        QCOMPARE(textes(file1()), QStringList{"Racine.SQD"});
        // With no TextVisible setting, TextA shows, unlike in tests where init writes "Non".
        QVERIFY(c<QTextEdit>("TextA")->isVisible());
        QVERIFY(c<QCheckBox>("Check1")->isChecked());
        QCOMPARE(c<QPushButton>("Q")->toolTip(), "Bye bye...");
        QVERIFY(sAppNom().isEmpty());
        // The window's size on a first start with the simulated screen.
        QCOMPARE(f->size(), QSize(1018, 743));
        QVERIFY(file2()->count() == 0);
        // A course in a drive's root opens with one backslash after the drive.
        QVERIFY(cliquerElement(file1(), "Racine.SQD"));
        QCOMPARE(f->editeur().fichierSQD(), "C:\\Racine.SQD");
    }

    // Every path setting is written before the start so the window reads it. infobulle "0" starts
    // with tooltips turned off.
    void reglagesLusAuDemarrage()
    {
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "AppNom", "Tavelinx");
        r.EcritReglage(app, "Chemin", "CheminVuzaz", "C:\\Tavelinx\\Vuzaz\\Programmes\\Tavelinx.exe");
        r.EcritReglage(app, "Chemin", "BD", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        r.EcritReglage(app, "DATA", "infobulle", "0");
        demarrer();
        QCOMPARE(sAppNom(), "Tavelinx");
        QCOMPARE(f->cheminProg(), "C:\\Tavelinx\\Vuzaz\\Programmes\\Tavelinx.exe");
        QCOMPARE(f->db(), "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        QVERIFY(!c<QTextEdit>("TextA")->isVisible());
        // Only *.SQD files are listed, so the views and NOTPIC stay out of File1, and the course
        // in the Autre subfolder is not listed from the root.
        QCOMPARE(file1()->motif(), "*.SQD");
        QCOMPARE(textes(file1()), (QStringList{"21 Moteur.SQD", "22 Autre.SQD"}));
        // Tooltips off from the start; ticking the switch brings them back.
        QVERIFY(!c<QCheckBox>("Check1")->isChecked());
        QVERIFY(c<QPushButton>("Q")->toolTip().isEmpty());
        QVERIFY(c<QWidget>("List1")->toolTip().isEmpty());
        // Ticking twice checks both directions. Inser, which was not looked at while tooltips were
        // on, has none once they are off, so turning them off reaches more than the controls
        // checked above.
        QTest::mouseClick(c<QCheckBox>("Check1"), Qt::LeftButton);
        QCOMPARE(c<QPushButton>("Q")->toolTip(), "Bye bye...");
        QCOMPARE(c<QWidget>("List1")->toolTip(), "Déroulé du cours.");
        QTest::mouseClick(c<QCheckBox>("Check1"), Qt::LeftButton);
        QVERIFY(c<QPushButton>("Inser")->toolTip().isEmpty());
        VERIFIER_DIALOGUES();
    }

    // The first instance holds the lock under the designer's name. The second window's demarrer
    // then returns false, the window is not shown, and the box it opens has an empty title.
    void deuxiemeCopieRefusee()
    {
        InstanceUnique premiere("Duzovodoridu");
        QVERIFY(premiere.premiere());
        dialogues().attendreMessage("Ce programme est déjà actif veuillez l'activer ou attendre quelques secondes avant de ré-essayer");
        Organisate seconde;
        QVERIFY(!seconde.demarrer());
        VERIFIER_DIALOGUES();
        QVERIFY(!seconde.isVisible());
        QVERIFY(dialogues().vues.first().titre.isEmpty());
    }

    // The answer to the display question, and how many display-mode changes that answer should
    // cause.
    void affichageTropEtroit_data()
    {
        QTest::addColumn<Dialogues::Reponse>("reponse");
        QTest::addColumn<int>("demandes");
        QTest::newRow("oui") << Dialogues::Reponse::Oui << 1;
        QTest::newRow("non") << Dialogues::Reponse::Non << 0;
    }
    void affichageTropEtroit()
    {
        QFETCH(Dialogues::Reponse, reponse);
        QFETCH(int, demandes);
        // An 800 by 600 screen is below the 1024 by 768 the designer asks for. bits is set so the
        // request is seen to keep the current colour depth of 24 rather than a fixed one.
        Ecran::fixer(QSize(800, 600));
        affichage.bits = 24;
        dialogues().attendreMessage("Votre affichage n'est pas configuré en 1024 x 768", reponse);
        demarrer();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "Affichage");
        // affichage.demandes records each requested mode: Yes makes one request and No makes none.
        QCOMPARE(affichage.demandes.size(), demandes);
        if (demandes) {
            QCOMPARE(affichage.demandes.first().largeur, 1024);
            QCOMPARE(affichage.demandes.first().hauteur, 768);
            QCOMPARE(affichage.demandes.first().bits, 24);
        }
    }

    // ---- Opening a course -------------------------------------------------

    void ouvertureDUnCours()
    {
        // Right after opening, no course line is chosen yet.
        demarrer();
        ouvrirMoteur();
        VERIFIER_DIALOGUES();
        QLabel* labChem = c<QLabel>("LabChem");
        // The views folder is shown in upper case and in blue because it is on drive C;
        // cheminDesVuesSansFenetre checks the same rule on its own.
        QCOMPARE(labChem->text(), "C:\\TAVELINX\\21");
        QCOMPARE(labChem->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // The available views are listed by name, extension or not, including a file that is not a
        // picture.
        QCOMPARE(textes(file2()), (QStringList{"NOTPIC", "P0101", "V0101", "V0102", "V0103.bmp"}));
        QCOMPARE(c<QLabel>("Label11")->text(), "21 Moteur.SQD");
        // Label10 shows today's date in the system locale's format, with the day, short month and
        // two-digit year.
        QCOMPARE(c<QLabel>("Label10")->text(), LocaleSysteme::dateMotif(QDate::currentDate(), "dd mmm yy"));
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "CheminOrg"), "C:\\Tavelinx");
        QCOMPARE(f->editeur().fichierSQD(), "C:\\Tavelinx\\21 Moteur.SQD");
        // "X" means no course line is selected, and Label2 counts the four entries.
        QCOMPARE(c<QLabel>("Label1")->text(), "X");
        QCOMPARE(c<QLabel>("Label2")->text(), "4");
        QVERIFY(c<QPushButton>("BTtest")->isEnabled());
        // Prog stays disabled until a course line is chosen (see construireEtEnregistrer), and Enr
        // stays disabled while nothing has changed.
        QVERIFY(!c<QPushButton>("Prog")->isEnabled());
        QVERIFY(c<QPushButton>("Command16")->isEnabled());
        QVERIFY(c<QPushButton>("BCapture")->isEnabled());
        QVERIFY(c<QPushButton>("Command13")->isEnabled());
        QVERIFY(c<QPushButton>("CLivreduMaitre")->isEnabled());
        QVERIFY(!c<QPushButton>("Enr")->isEnabled());
        // A black File1 text means no unsaved work; the tests expect red once the course changes
        // and magenta after a command-line start.
        QCOMPARE(file1()->couleurTexte(), QColor(Qt::black));
    }

    // Three faulty courses. On drive D a missing folder is shown in red, with the drive letter
    // upper-cased. On drive C a missing folder stays blue. An empty file shows no path, in red. An
    // empty line inside a course is kept as an empty entry.
    void coursEnDefaut_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QStringList>("entrees");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("dossier des vues absent, lecteur D")
            << QByteArray("d:\\Tavelinx\\21\r\nV0101\r\n\r\nV0102\r\n") << QStringList{"V0101", "", "V0102"}
            << "D:\\TAVELINX\\21" << QColor(255, 0, 0);
        QTest::newRow("dossier des vues absent, lecteur c minuscule")
            << QByteArray("c:\\Tavelinx\\99\r\nV0101\r\n") << QStringList{"V0101"} << "C:\\TAVELINX\\99" << QColor(0, 0, 255);
        QTest::newRow("fichier vide") << QByteArray() << QStringList{} << "" << QColor(255, 0, 0);
    }
    void coursEnDefaut()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QStringList, entrees);
        QFETCH(QString, chemin);
        QFETCH(QColor, couleur);
        // The faulty course is written before the start so File1 already lists it.
        ecrireOctets(natifC("Tavelinx/30 Defaut.SQD"), contenu);
        demarrer();
        dialogues().attendreMessage("Il y a un défaut dans le fichier .SQD... (Je pense que le chemin des vues est incorrect! ou qu'elles ne sont pas installées sur ce PC.)");
        QVERIFY(cliquerElement(file1(), "30 Defaut.SQD"));
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "Impossible");
        QCOMPARE(dialogues().vues.first().icone, Dialogues::Icone::Information);
        QCOMPARE(textes(list1()), entrees);
        QCOMPARE(c<QLabel>("LabChem")->text(), chemin);
        QCOMPARE(c<QLabel>("LabChem")->palette().color(QPalette::WindowText), couleur);
        // When the views folder cannot be read, File2 is given a pattern that none of the views
        // match, so it shows nothing.
        QCOMPARE(file2()->count(), 0);
        QCOMPARE(file2()->motif(), "AZA.AZA");
        // Reading a faulty course does not count as a change, so the author is not locked in by
        // it.
        QVERIFY(!f->editeur().modif());
    }

    // ---- Building and saving ----------------------------------------------

    void construireEtEnregistrer()
    {
        // Builds a course by inserting, retyping and deleting lines, then saves it in place
        // through the save frame.
        demarrer();
        ouvrirMoteur();
        choisirLigne(0);
        QCOMPARE(c<QLineEdit>("Text1")->text(), "V0101");
        // Prev(0) shows the selected line and Prev(2) the next one. Prev(1), checked below, shows
        // the view chosen among the available ones.
        QCOMPARE(c<QLabel>("Prev(0)")->text(), "V0101");
        QCOMPARE(c<QLabel>("Prev(2)")->text(), "P0101");
        QCOMPARE(c<QLabel>("Label1")->text(), "1");
        // Prog becomes enabled only now that a line is selected.
        QVERIFY(c<QPushButton>("Prog")->isEnabled());

        // Insert a view chosen in the available views after the selected line.
        QVERIFY(cliquerElement(file2(), "V0103.bmp"));
        QCOMPARE(c<QLineEdit>("Text2")->text(), "V0103.bmp");
        // Text2 takes the full file name to insert, while Text4 takes the name without extension,
        // which is what RenImage would rename it to.
        QCOMPARE(c<QLineEdit>("Text4")->text(), "V0103");
        QCOMPARE(c<QLabel>("Prev(1)")->text(), "V0103.bmp");
        clic("Inser");
        // Inser puts Text2 right after the selected row 0, at row 1, and moves the selection to
        // it. Label1 counts from 1, so it shows 2, and Label2 the new total of 5.
        QCOMPARE(textes(list1()), (QStringList{"V0101", "V0103.bmp", "P0101", "MESSAGEPAUSE CAFÉ", "V0102"}));
        QCOMPARE(list1()->currentRow(), 1);
        QCOMPARE(c<QLabel>("Label1")->text(), "2");
        QCOMPARE(c<QLabel>("Label2")->text(), "5");
        QVERIFY(c<QLineEdit>("Text2")->text().isEmpty());
        QVERIFY(f->editeur().modif());
        // The first change turns File1 red and enables both Enr and Deblok.
        QCOMPARE(file1()->couleurTexte(), QColor(255, 0, 0));
        QVERIFY(c<QPushButton>("Enr")->isEnabled());
        QVERIFY(c<QPushButton>("Deblok")->isEnabled());

        // Retype a line, remove another with the Delete key.
        choisirLigne(3);
        QLineEdit* text1 = c<QLineEdit>("Text1");
        text1->clear();
        QTest::keyClicks(text1, "c:\\outils\\calc.exe /x");
        clic("Renom");
        choisirLigne(2);
        QTest::keyClick(list1(), Qt::Key_Delete);
        QCOMPARE(textes(list1()), (QStringList{"V0101", "V0103.bmp", "c:\\outils\\calc.exe /x", "V0102"}));

        // Save through the frame.
        clic("Enr");
        // Enr only opens Frame2, with Chem filled with the open file. Writing happens on Conf.
        QVERIFY(c<QGroupBox>("Frame2")->isVisible());
        QCOMPARE(c<QLineEdit>("Chem")->text(), "C:\\Tavelinx\\21 Moteur.SQD");
        clic("Conf");
        VERIFIER_DIALOGUES();
        QVERIFY(!c<QGroupBox>("Frame2")->isVisible());
        // The saved file writes the inserted view as V0103.BMP, while the line retyped through
        // Renom keeps its lower case. The folder line comes first, followed by each entry ending
        // in CR LF.
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")),
                 QByteArray("C:\\Tavelinx\\21\r\nV0101\r\nV0103.BMP\r\nc:\\outils\\calc.exe /x\r\nV0102\r\n"));
        QVERIFY(!f->editeur().modif());
        QCOMPARE(file1()->couleurTexte(), QColor(Qt::black));
        QVERIFY(!c<QPushButton>("Enr")->isEnabled());
    }

    // Saving under another name writes the new file, leaves the opened one byte for byte, and
    // keeps the editor on the original path.
    void enregistrerAilleurs()
    {
        demarrer();
        ouvrirMoteur();
        choisirLigne(0);
        // Supp removes the selected row 0 (V0101), so the copy starts at P0101.
        clic("Supp");
        clic("Enr");
        QLineEdit* chem = c<QLineEdit>("Chem");
        chem->setText("C:\\Tavelinx\\Autre\\Copie.SQD");
        clic("Conf");
        VERIFIER_DIALOGUES();
        QCOMPARE(lireOctets(natifC("Tavelinx/Autre/Copie.SQD")),
                 QByteArray("C:\\Tavelinx\\21\r\nP0101\r\nMESSAGEPAUSE CAF\xC9\r\nV0102\r\n"));
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), coursMoteur);
        QCOMPARE(f->editeur().fichierSQD(), "C:\\Tavelinx\\21 Moteur.SQD");
    }

    // Inserts with no row selected, and with an empty Text2.
    void insertionsEnBord()
    {
        demarrer();
        ouvrirMoteur();
        // No line selected: the new line goes to the top and is selected.
        c<QLineEdit>("Text2")->setText("SPCBTrepérer");
        // With no selection, Inser puts the line at the top. The next Inser therefore follows row
        // 0 and lands at row 1.
        clic("Inser");
        QCOMPARE(list1()->item(0)->text(), "SPCBTrepérer");
        QCOMPARE(list1()->currentRow(), 0);
        // An empty Text2 adds an empty line, which the next save drops.
        clic("Inser");
        QCOMPARE(list1()->item(1)->text(), "");
        clic("Enr");
        clic("Conf");
        VERIFIER_DIALOGUES();
        // The saved file has no empty line, and the new entry is written in upper case, including
        // its accented letter.
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")),
                 QByteArray("C:\\Tavelinx\\21\r\nSPCBTREP\xC9RER\r\nV0101\r\nP0101\r\nMESSAGEPAUSE CAF\xC9\r\nV0102\r\n"));
    }

    // A course of 600 entries named V0 to V599, one more than the fixture needs so the limit is
    // reached on the first insert.
    void auDelaDe600Vues()
    {
        QByteArray contenu("C:\\Tavelinx\\21\r\n");
        for (int i = 0; i < 600; ++i)
            contenu += "V" + QByteArray::number(i) + "\r\n";
        ecrireOctets(natifC("Tavelinx/40 Long.SQD"), contenu);
        demarrer();
        QVERIFY(cliquerElement(file1(), "40 Long.SQD"));
        QCOMPARE(list1()->count(), 600);
        QTest::keyClicks(c<QLineEdit>("Text2"), "V9999");
        // The 601st entry is still inserted, but the author is told the limit.
        dialogues().attendreMessage("Le nombre de vues est limité à 600.");
        clic("Inser");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "Ce Vuzaz doit être découpé");
        QCOMPARE(list1()->count(), 601);
        // Clearing the recorded boxes lets the second insert be checked on its own: each insert
        // past the limit warns again and still inserts.
        dialogues().reinitialiser();
        dialogues().attendreMessage("Le nombre de vues est limité à 600.");
        clic("Inser");
        VERIFIER_DIALOGUES();
        QCOMPARE(list1()->count(), 602);
    }

    // Supp with no row selected removes nothing, yet the course is marked as changed and File1
    // turns red.
    void retirerSansSelection()
    {
        demarrer();
        ouvrirMoteur();
        clic("Supp");
        QCOMPARE(list1()->count(), 4);
        QVERIFY(f->editeur().modif());
        QCOMPARE(file1()->couleurTexte(), QColor(255, 0, 0));
    }

    // Failed saves: the path typed into Chem, whether the "Fichier indisponible" box is expected,
    // and the reason shown under it. An empty path fails without any box.
    void enregistrementsManques_data()
    {
        QTest::addColumn<QString>("chem");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("raison"); // what the author reads under "Fichier indisponible"
        QTest::newRow("lecteur inconnu") << "Q:\\Tavelinx\\x.SQD" << true << "Lecteur inconnu : Q:\\Tavelinx\\x.SQD";
        QTest::newRow("dossier absent")
            << "C:\\Absent\\x.SQD" << true
            << "Le dossier « C:\\Absent » ne peut pas être écrit : dossier ou fichier introuvable.";
        QTest::newRow("déroulé en lecture seule")
            << "C:\\Tavelinx\\21 Moteur.SQD" << true
            << "Le fichier « C:\\Tavelinx\\21 Moteur.SQD » ne peut pas être écrit : lecture seule.";
        QTest::newRow("chemin vide") << "" << false << "";
    }
    void enregistrementsManques()
    {
        QFETCH(QString, chem);
        QFETCH(bool, message);
        QFETCH(QString, raison);
        demarrer();
        ouvrirMoteur();
        choisirLigne(0);
        clic("Supp");
        // Marked read-only since it was opened.
        if (chem.endsWith("21 Moteur.SQD"))
            QVERIFY(QFile::setPermissions(natifC("Tavelinx/21 Moteur.SQD"),
                                          QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        clic("Enr");
        c<QLineEdit>("Chem")->setText(chem);
        // The expected box is set up before Conf because it opens during the click.
        if (message)
            dialogues().attendreMessage("Fichier indisponible");
        clic("Conf");
        VERIFIER_DIALOGUES();
        if (message) {
            QCOMPARE(dialogues().vues.first().titre, "Opération non effectuée");
            QCOMPARE(dialogues().vues.first().icone, Dialogues::Icone::Critique);
            QCOMPARE(dialogues().vues.first().texte, "Fichier indisponible\n" + raison);
        }
        // After every failure the mark and the red colour stay, the course file keeps its former
        // bytes, and no Absent folder is created.
        QVERIFY(f->editeur().modif());
        QCOMPARE(file1()->couleurTexte(), QColor(255, 0, 0));
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), coursMoteur);
        QVERIFY(!QFile::exists(natifC("Absent/x.SQD")));
    }

    // A save that runs out of room leaves the former course whole, and a later save with room
    // succeeds.
    void disquePleinGardeLeFichier()
    {
        demarrer();
        ouvrirMoteur();
        // Fifty inserts make the file larger than the 64-byte limit set below.
        for (int i = 0; i < 50; ++i) {
            c<QLineEdit>("Text2")->setText(QStringLiteral("V%1").arg(1000 + i));
            clic("Inser");
        }
        clic("Enr");
        dialogues().attendreMessage("Fichier indisponible");
        {
            // The limit lasts only as long as this object, so the block ends it before the second
            // save.
            LimiteTailleFichier limite(64);
            clic("Conf");
        }
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().texte, "Fichier indisponible\nLe fichier « C:\\Tavelinx\\21 Moteur.SQD » ne "
                                                "peut pas être écrit : disque plein.");
        QVERIFY(f->editeur().modif());
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), coursMoteur);
        // The course can still be saved once there is room.
        clic("Enr");
        clic("Conf");
        VERIFIER_DIALOGUES();
        QVERIFY(!f->editeur().modif());
        // 55 CR LF lines: one folder line, the four entries and the fifty inserted views.
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")).count("\r\n"), 55);
    }

    // While a course has unsaved changes, clicking other course files, folders or drives leaves it
    // in place. Deblok asks before dropping the mark.
    void marqueEtVerrou()
    {
        demarrer();
        ouvrirMoteur();
        choisirLigne(0);
        clic("Supp");
        // Locked: another course file, folder or drive leaves the course in place.
        QVERIFY(cliquerElement(file1(), "22 Autre.SQD"));
        QCOMPARE(list1()->count(), 3);
        QCOMPARE(f->editeur().fichierSQD(), "C:\\Tavelinx\\21 Moteur.SQD");
        ListeDossiers* dir1 = c<ListeDossiers>("Dir1");
        // Entries in the folder list carry leading blanks, so the Autre row is found with a
        // pattern that allows for them.
        const int ligneAutre = textes(dir1).indexOf(QRegularExpression("\\s*Autre"));
        QVERIFY(ligneAutre >= 0);
        dir1->setCurrentRow(ligneAutre);
        QTest::keyClick(dir1, Qt::Key_Return);
        // While locked, the folder list and File1 both stay on C:\Tavelinx.
        QCOMPARE(dir1->chemin(), "C:\\Tavelinx");
        QCOMPARE(file1()->chemin(), "C:\\Tavelinx");
        // "Déverrouille", No: still locked.
        dialogues().attendreMessage("Attention, si vous cliquez sur un Fichier SQD", Dialogues::Reponse::Non);
        clic("Deblok");
        QVERIFY(f->editeur().modif());
        // Yes: unlocked, the list is kept until another file is clicked.
        dialogues().attendreMessage("Cliquez sur ''OUI'' pour débloquer", Dialogues::Reponse::Oui);
        clic("Deblok");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Êtes vous SUR ???");
        // The Yes answer only clears the mark and the colour. The edited list of three stays until
        // another course file is clicked.
        QVERIFY(!f->editeur().modif());
        QCOMPARE(file1()->couleurTexte(), QColor(Qt::black));
        QCOMPARE(list1()->count(), 3);
        QVERIFY(cliquerElement(file1(), "22 Autre.SQD"));
        QCOMPARE(textes(list1()), QStringList{"V0102"});
        // Unlocked, the folder list moves the file list again.
        dir1->setCurrentRow(textes(dir1).indexOf(QRegularExpression("\\s*Autre")));
        QTest::keyClick(dir1, Qt::Key_Return);
        QCOMPARE(file1()->chemin(), "C:\\Tavelinx\\Autre");
        QCOMPARE(textes(file1()), QStringList{"99 Loin.SQD"});
        // With File1 moved to another folder, BTtest turns disabled.
        QVERIFY(!c<QPushButton>("BTtest")->isEnabled());
    }

    // Abandon hides the save frame and clears the mark without writing. The edited list stays on
    // screen while the file keeps its former bytes.
    void abandonGardeLaListe()
    {
        demarrer();
        ouvrirMoteur();
        choisirLigne(0);
        clic("Supp");
        clic("Enr");
        clic("Abandon");
        QVERIFY(!c<QGroupBox>("Frame2")->isVisible());
        QVERIFY(!f->editeur().modif());
        QCOMPARE(list1()->count(), 3);
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), coursMoteur);
        // Leaving then asks nothing.
        QSignalSpy fin(f.get(), &Organisate::programmeTermine);
        clic("Q");
        VERIFIER_DIALOGUES();
        QCOMPARE(fin.count(), 1);
    }

    void pressePapierEtTouches()
    {
        // The view-text editor opens over a usable text database.
        QVERIFY(FabriqueBaseTexte::creer(natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb"), {}));
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "BD", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        demarrer();
        ouvrirMoteur();
        QGuiApplication::clipboard()->setText("FILM C:\\films\\moteur.avi");
        // A clipboard text offers to fill Text2 when Text2 is clicked. Yes copies it into Text2
        // and Prev(1) and then empties the clipboard.
        dialogues().attendreMessage("Inserer le presse papier?", Dialogues::Reponse::Oui);
        QTest::mouseClick(c<QLineEdit>("Text2"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "Duzovodoridu");
        QCOMPARE(c<QLineEdit>("Text2")->text(), "FILM C:\\films\\moteur.avi");
        QCOMPARE(c<QLabel>("Prev(1)")->text(), "FILM C:\\films\\moteur.avi");
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        // Insert in the available views acts only once a line is selected.
        QTest::keyClick(file2(), Qt::Key_Insert);
        // Text2 still holds the pasted text here, so nothing is inserted only because no course
        // line is selected yet.
        QCOMPARE(list1()->count(), 4);
        choisirLigne(3);
        c<QLineEdit>("Text2")->setText("V0103.bmp");
        QTest::keyClick(file2(), Qt::Key_Insert);
        // Row 3 is the last entry, so the insert goes after it at row 4.
        QCOMPARE(list1()->item(4)->text(), "V0103.bmp");
        // Tab in the course list goes to the view-text editor.
        QTest::mouseClick(c<QPushButton>("CTexte"), Qt::LeftButton);
        list1()->setFocus();
        QTest::keyClick(list1(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c<QWidget>("TextA"));
        VERIFIER_DIALOGUES();
    }

    // ---- Pictures ---------------------------------------------------------

    // A click acts as the list's Click whether or not the clicked line was
    // the selected one already: the course line shows its text and picture
    // again after a view was chosen, and the other way round.
    void clicSurLaLigneDejaChoisie_data()
    {
        QTest::addColumn<bool>("ligneDuCours"); // else a view of the views folder
        QTest::newRow("ligne du cours") << true;
        QTest::newRow("vue disponible") << false;
    }
    // V0102 is chosen in File2 first, so the second click hits the item that is already current
    // there. In the other branch, row 0 is clicked again while it is still current.
    void clicSurLaLigneDejaChoisie()
    {
        QFETCH(bool, ligneDuCours);
        demarrer();
        ouvrirMoteur();
        QVERIFY(cliquerElement(file2(), "V0102"));
        choisirLigne(0);
        // The picture path joins the course's views folder and the entry's text.
        QCOMPARE(f->cheminImage(), "C:\\Tavelinx\\21\\V0101");
        if (ligneDuCours) {
            QVERIFY(cliquerElement(file2(), "V0102"));
            QCOMPARE(f->cheminImage(), "C:\\Tavelinx\\21\\V0102");
            c<QLineEdit>("Text1")->clear();
            choisirLigne(0); // the line selected already
            QCOMPARE(c<QLineEdit>("Text1")->text(), "V0101");
            QCOMPARE(f->cheminImage(), "C:\\Tavelinx\\21\\V0101");
            QCOMPARE(imageVue().pixelColor(5, 5), QColor(Qt::red));
        } else {
            c<QLineEdit>("Text2")->clear();
            QVERIFY(cliquerElement(file2(), "V0102")); // the view selected already
            QCOMPARE(c<QLineEdit>("Text2")->text(), "V0102");
            QCOMPARE(f->cheminImage(), "C:\\Tavelinx\\21\\V0102");
            QCOMPARE(imageVue().pixelColor(5, 5), QColor(Qt::green));
            // Inserted once, not as an empty line the second time.
            clic("Inser");
            QCOMPARE(textes(list1()), (QStringList{"V0101", "V0102", "P0101", "MESSAGEPAUSE CAFÉ", "V0102"}));
        }
        VERIFIER_DIALOGUES();
    }

    // A double click on a course file reads it once: a faulty course shows
    // its box once.
    void doubleClicSurUnCours()
    {
        // The folder named in this course does not exist, so reading it opens the fault box.
        ecrireOctets(natifC("Tavelinx/23 Faux.SQD"), "C:\\Absent\\23\r\nV0101\r\n");
        demarrer();
        dialogues().attendreMessage("Il y a un défaut dans le fichier .SQD");
        const QList<QListWidgetItem*> trouves = file1()->findItems("23 Faux.SQD", Qt::MatchExactly);
        QCOMPARE(trouves.size(), 1);
        // Both clicks land on the item's centre in the viewport, as a mouse would, so the double
        // click follows a real single click.
        const QPoint centre = file1()->visualItemRect(trouves.first()).center();
        QTest::mouseClick(file1()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(file1()->viewport(), Qt::LeftButton, {}, centre);
        VERIFIER_DIALOGUES();
        // The single click and the double click together open one fault box, and the editor still
        // points at the faulty file.
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(f->editeur().fichierSQD(), "C:\\Tavelinx\\23 Faux.SQD");
        // Enter on the file list opens the selected course.
        dialogues().reinitialiser();
        QVERIFY(cliquerElement(file1(), "21 Moteur.SQD"));
        // The path is cleared first, so only the Return key can set it back.
        f->editeur().setFichierSQD(QString());
        QTest::keyClick(file1(), Qt::Key_Return);
        QCOMPARE(f->editeur().fichierSQD(), "C:\\Tavelinx\\21 Moteur.SQD");
        VERIFIER_DIALOGUES();
    }

    // The folder the course-file lists open on: the kept one, else the
    // course's given on the command line, else drive C:.
    void dossierDesListes_data()
    {
        QTest::addColumn<QString>("cheminOrg");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("dossier");
        QTest::newRow("gardé") << "D:\\Cours"
                               << "C:\\Tavelinx\\21 Moteur.SQD"
                               << "D:\\Cours";
        QTest::newRow("premier, cours donné") << ""
                                              << "C:\\Tavelinx\\21 Moteur.SQD"
                                              << "C:\\Tavelinx";
        QTest::newRow("premier, entre guillemets") << ""
                                                   << "\"C:\\Tavelinx\\21 Moteur.SQD\""
                                                   << "C:\\Tavelinx";
        QTest::newRow("premier, hors des lecteurs") << ""
                                                    << "/nulle/part/21.SQD"
                                                    << "C:\\";
        QTest::newRow("premier, blancs") << ""
                                         << "   "
                                         << "C:\\";
        QTest::newRow("premier, rien") << ""
                                       << ""
                                       << "C:\\";
    }
    // The rule is a pure function of the kept CheminOrg and the command line. Surrounding quotes
    // are removed when choosing the folder, while a path outside the drives, blanks or an empty
    // line give C:\.
    void dossierDesListes()
    {
        QFETCH(QString, cheminOrg);
        QFETCH(QString, ligne);
        QFETCH(QString, dossier);
        QCOMPARE(DemarrageConcepteur::dossierListes(cheminOrg, ligne), dossier);
    }

    // The views folder as the save and folder frames show it, on controls
    // built without the window: upper case, blue on drive C:, else red; the
    // available views follow it, or show nothing when it cannot be read.
    void cheminDesVuesSansFenetre_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QColor>("couleur");
        QTest::addColumn<bool>("vues");
        QTest::newRow("lecteur C:") << "C:\\Tavelinx\\21" << "C:\\TAVELINX\\21" << QColor(0, 0, 255) << true;
        QTest::newRow("c: en minuscules") << "c:\\tavelinx\\21" << "C:\\TAVELINX\\21" << QColor(0, 0, 255) << true;
        QTest::newRow("autre lecteur absent") << "Q:\\Vues" << "Q:\\VUES" << QColor(255, 0, 0) << false;
        QTest::newRow("dossier absent") << "C:\\Absent" << "C:\\ABSENT" << QColor(0, 0, 255) << false;
        QTest::newRow("rien") << "" << "" << QColor(255, 0, 0) << false;
    }
    // The three controls and the save object are built on a bare widget, with ColonnesCours on a
    // row inside ZoneVue's column. EnregistrementCours is given the widgets and an empty editor.
    void cheminDesVuesSansFenetre()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, affiche);
        QFETCH(QColor, couleur);
        QFETCH(bool, vues);
        QWidget centre;
        auto* haut = new QHBoxLayout;
        auto* principal = new QVBoxLayout(&centre);
        principal->addLayout(haut);
        ColonnesCours cours;
        cours.construire(haut, &centre, [] { return ContexteLigne(); });
        ZoneVue zone;
        zone.construire(principal, &centre);
        QPushButton enr;
        EditeurDeroule editeur;
        EnregistrementCours enregistrement({&centre, &zone, &cours, &enr}, editeur);
        // afficheChemin upper-cases the path, and its colour depends on the drive alone: a missing
        // folder on C stays blue.
        enregistrement.afficheChemin(chemin);
        QCOMPARE(zone.labChem->text(), affiche);
        QCOMPARE(zone.labChem->palette().color(QPalette::WindowText), couleur);
        // pointeVues returns whether the folder could be listed, and File2 has entries exactly
        // when it could.
        QCOMPARE(enregistrement.pointeVues(chemin), vues);
        QCOMPARE(cours.file2->count() > 0, vues);
        // Nothing to save: a beep, no frame.
        enregistrement.sauve();
        QCOMPARE(dialogues().bips, 1);
        QVERIFY(zone.frame2->isHidden());
    }

    // First start with a course on the command line: the folder and file
    // lists show the course's folder, so that "Nouveau" writes beside it.
    void premierDemarrageSurUnCours()
    {
        // TextVisible is written again after clearing, so only the folder settings are missing.
        ReglagesRegistre::courant().EffaceReglages(app);
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "TextVisible", "Non");
        // Racine.SQD sits in the drive root, so its absence from File1 shows the lists opened on
        // the course's folder.
        ecrireOctets(natifC("Racine.SQD"), "C:\\Tavelinx\\21\r\n");
        // The course given on the command line opens at start, filling List1 without a click.
        demarrer("C:\\Tavelinx\\21 Moteur.SQD");
        VERIFIER_DIALOGUES();
        QCOMPARE(c<ListeDossiers>("Dir1")->chemin(), "C:\\Tavelinx");
        QCOMPARE(file1()->chemin(), "C:\\Tavelinx");
        QCOMPARE(textes(file1()), (QStringList{"21 Moteur.SQD", "22 Autre.SQD"}));
        QCOMPARE(textes(list1()), (QStringList{"V0101", "P0101", "MESSAGEPAUSE CAFÉ", "V0102"}));
    }

    // Pictures loaded from a chosen view or a course line. An invalid colour means no picture is
    // expected.
    void images_data()
    {
        QTest::addColumn<bool>("dansLaListe");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QColor>("couleur"); // invalid: no picture
        QTest::newRow("vue BMP sans extension") << false << "V0101" << QColor(Qt::red);
        QTest::newRow("vue PNG sans extension") << false << "V0102" << QColor(Qt::green);
        QTest::newRow("pas une image") << false << "NOTPIC" << QColor();
        QTest::newRow("ligne vue") << true << "V0102" << QColor(Qt::green);
        QTest::newRow("ligne message") << true << "MESSAGEPAUSE CAFÉ" << QColor();
    }
    void images()
    {
        QFETCH(bool, dansLaListe);
        QFETCH(QString, element);
        QFETCH(QColor, couleur);
        demarrer();
        ouvrirMoteur();
        // File2 is a ListeFichiers, so the cast gives both branches of the choice the same type.
        QVERIFY(cliquerElement(dansLaListe ? static_cast<QListWidget*>(list1()) : file2(), element));
        VERIFIER_DIALOGUES();
        // The path is built the same way for every entry, even a message line, which gets a path
        // but no picture.
        QCOMPARE(f->cheminImage(), "C:\\Tavelinx\\21\\" + element);
        QLabel* vue = c<QLabel>("Vue");
        // The view is awaited before checking, so the pixmap is read once it is loaded.
        attendreVue();
        if (couleur.isValid()) {
            QVERIFY(!vue->pixmap().isNull());
            QCOMPARE(imageVue().pixelColor(5, 5), couleur);
        } else {
            QVERIFY(vue->pixmap().isNull());
            QVERIFY(imageVue().isNull());
        }
    }

    // A photo chosen in the available views shows Command9. The same photo chosen as course row 1
    // shows Command8 instead.
    void photoMontreSonBouton()
    {
        demarrer();
        ouvrirMoteur();
        QVERIFY(cliquerElement(file2(), "P0101"));
        QVERIFY(c<QPushButton>("Command9")->isVisible());
        QVERIFY(!imageVue().isNull());
        QVERIFY(cliquerElement(file2(), "V0101"));
        QVERIFY(!c<QPushButton>("Command9")->isVisible());
        choisirLigne(1);
        QVERIFY(c<QPushButton>("Command8")->isVisible());
    }

    // ---- View files on disk -----------------------------------------------

    void renommerUneVue_data()
    {
        // Columns: the view to rename, the name typed into Text4 (empty keeps the one filled in by
        // the click), the answer to the replace question or -1 if none is asked, the views
        // expected afterwards, and whether a beep refuses the name.
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<int>("reponse"); // -1 no question, else Oui/Non
        QTest::addColumn<QStringList>("apres");
        QTest::addColumn<bool>("bip");
        const QStringList base{"NOTPIC", "P0101", "V0101", "V0102", "V0103.bmp"};
        // With Text4 left as filled in, the view is renamed to its name without extension.
        QTest::newRow("extension enlevée") << "V0103.bmp" << "" << -1
                                           << QStringList{"NOTPIC", "P0101", "V0101", "V0102", "V0103"} << false;
        QTest::newRow("nouveau nom en capitales") << "NOTPIC" << "v0200" << -1
                                                  << QStringList{"P0101", "V0101", "V0102", "V0103.bmp", "V0200"} << false;
        // The typed name is upper-cased, so v0101 matches the existing V0101 and the replace
        // question is asked. No leaves every file as it was.
        QTest::newRow("nom existant, non") << "NOTPIC" << "v0101" << int(Dialogues::Reponse::Non) << base << false;
        QTest::newRow("nom existant, oui") << "NOTPIC" << "V0101" << int(Dialogues::Reponse::Oui)
                                           << QStringList{"P0101", "V0101", "V0102", "V0103.bmp"} << false;
        // Names with either slash, "..", or a leading colon are refused with a beep, and Text4
        // keeps the typed name.
        QTest::newRow("barre oblique inverse") << "NOTPIC" << "..\\X" << -1 << base << true;
        QTest::newRow("barre oblique") << "NOTPIC" << "SOUS/X" << -1 << base << true;
        QTest::newRow("point point") << "NOTPIC" << ".." << -1 << base << true;
        QTest::newRow("ressource Qt") << "NOTPIC" << ":X" << -1 << base << true;
    }
    void renommerUneVue()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, saisi);
        QFETCH(int, reponse);
        QFETCH(QStringList, apres);
        QFETCH(bool, bip);
        // The working folder, where a name Qt takes for absolute would land.
        const QStringList courant =
            QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        demarrer();
        ouvrirMoteur();
        QVERIFY(cliquerElement(file2(), fichier));
        if (!saisi.isEmpty())
            c<QLineEdit>("Text4")->setText(saisi);
        if (reponse >= 0)
            dialogues().attendreMessage("Ce fichier existe, voulez vous le remplacer ?", Dialogues::Reponse(reponse));
        clic("RenImage");
        VERIFIER_DIALOGUES();
        if (reponse >= 0) {
            QCOMPARE(dialogues().vues.first().titre, "Attention");
            // The replace question defaults to No.
            QCOMPARE(dialogues().vues.first().parDefaut, Dialogues::Reponse::Non);
        }
        QCOMPARE(textes(file2()), apres);
        QCOMPARE(QDir(natifC("Tavelinx/21")).entryList(QDir::Files, QDir::Name), apres);
        // The product root still holds only its two courses, so no view was moved up a folder.
        QCOMPARE(QDir(natifC("Tavelinx")).entryList(QDir::Files, QDir::Name),
                 (QStringList{"21 Moteur.SQD", "22 Autre.SQD"}));
        QCOMPARE(dialogues().bips, bip ? 1 : 0);
        // Text4 is emptied after anything but a beep, including a No answer.
        QCOMPARE(c<QLineEdit>("Text4")->text().isEmpty(), !bip);
        // Nothing left the folder for the working one.
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 courant);
        // Lines of the course are not changed.
        QCOMPARE(list1()->count(), 4);
        // Renaming changes files on disk only: the course lines and the mark are left alone.
        QVERIFY(!f->editeur().modif());
    }

    // The player's resume file, written beside the views, is not one of them.
    void repriseHorsDesVues()
    {
        // Only the exact name Last.txt is kept out of the views; a longer name that begins the
        // same way is still listed.
        ecrireOctets(natifC("Tavelinx/21/Last.txt"), "16/12/2026\r\n 2 \r\n");
        ecrireOctets(natifC("Tavelinx/21/LAST.TXT.BAK"), "x");
        demarrer();
        ouvrirMoteur();
        // The views may be listed after the click returns, so the check waits for them.
        QTRY_VERIFY(textes(file2()).contains("V0101"));
        QVERIFY(!textes(file2()).contains("Last.txt"));
        QVERIFY(textes(file2()).contains("LAST.TXT.BAK"));
        // Command2 reads the lists again, and the resume file stays out of them.
        clic("Command2");
        QTRY_VERIFY(textes(file2()).contains("V0101"));
        QVERIFY(!textes(file2()).contains("Last.txt"));
    }

    void vueALaCorbeille()
    {
        demarrer();
        ouvrirMoteur();
        QVERIFY(cliquerElement(file2(), "NOTPIC"));
        // The question names the view. No leaves the file in place, and the view is chosen again
        // before the second try.
        dialogues().attendreMessage("NOTPIC", Dialogues::Reponse::Non);
        clic("Supressionimage");
        QVERIFY(QFile::exists(natifC("Tavelinx/21/NOTPIC")));
        QVERIFY(cliquerElement(file2(), "NOTPIC"));
        dialogues().attendreMessage("NOTPIC", Dialogues::Reponse::Oui);
        clic("Supressionimage");
        VERIFIER_DIALOGUES();
        QVERIFY(!QFile::exists(natifC("Tavelinx/21/NOTPIC")));
        QVERIFY(!textes(file2()).contains("NOTPIC"));
        // The deleted view is looked for in the user's trash, where it must keep its bytes.
        const QString corbeille = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
        QCOMPARE(lireOctets(corbeille + "/NOTPIC"), QByteArray("ceci n'est pas une image"));
    }

    // ---- Views folder -----------------------------------------------------

    void changerLeDossierDesVues()
    {
        // A second views folder holding one yellow view, so the new listing can be told apart from
        // the old one.
        QDir().mkpath(natifC("Tavelinx/22"));
        image(natifC("Tavelinx/22/V2201"), "BMP", Qt::yellow);
        demarrer();
        ouvrirMoteur();
        // A click on Label7 opens Frame4 with Text5 set to the current folder, and Command7
        // applies what Text5 holds.
        QTest::mouseClick(c<QWidget>("Label7"), Qt::LeftButton);
        QVERIFY(c<QGroupBox>("Frame4")->isVisible());
        QCOMPARE(c<QLineEdit>("Text5")->text(), "C:\\Tavelinx\\21");
        c<QLineEdit>("Text5")->setText("C:\\Tavelinx\\22");
        clic("Command7");
        VERIFIER_DIALOGUES();
        QVERIFY(!c<QGroupBox>("Frame4")->isVisible());
        QCOMPARE(c<QLabel>("LabChem")->text(), "C:\\Tavelinx\\22");
        QCOMPARE(textes(file2()), QStringList{"V2201"});
        // Changing the folder counts as a change, and the next save writes the new folder as the
        // first line.
        QVERIFY(f->editeur().modif());
        clic("Enr");
        clic("Conf");
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")),
                 QByteArray("C:\\Tavelinx\\22\r\nV0101\r\nP0101\r\nMESSAGEPAUSE CAF\xC9\r\nV0102\r\n"));
    }

    // A folder that cannot be found is refused. The edit made before, the mark and the editor's
    // folder all stay, and Command6 closes the frame.
    void dossierDesVuesIntrouvable()
    {
        demarrer();
        ouvrirMoteur();
        // An unsaved change first: it is kept.
        choisirLigne(0);
        clic("Supp");
        QTest::mouseClick(c<QWidget>("Label7"), Qt::LeftButton);
        c<QLineEdit>("Text5")->setText("C:\\Nulle\\Part");
        dialogues().attendreMessage("Défaut dans fichier SQD (Ce chemin de vue n'est pas croyable)");
        clic("Command7");
        VERIFIER_DIALOGUES();
        QCOMPARE(textes(list1()), (QStringList{"P0101", "MESSAGEPAUSE CAFÉ", "V0102"}));
        QVERIFY(f->editeur().modif());
        // The refused folder leaves the available views on the course's own.
        QTRY_VERIFY(textes(file2()).contains("V0102"));
        QCOMPARE(f->editeur().chemin(), "C:\\Tavelinx\\21");
        // Abandon hides the frame.
        QTest::mouseClick(c<QWidget>("Label7"), Qt::LeftButton);
        clic("Command6");
        QVERIFY(!c<QGroupBox>("Frame4")->isVisible());
    }

    // A folder that does not exist, an emptied box, and Command7 pressed while Frame4 is closed:
    // each is refused the same way.
    void cheminDeVuesRefuse_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("parLeCadre");
        QTest::newRow("dossier absent") << "C:\\Tavelinx\\33" << true;
        QTest::newRow("boîte vidée") << "" << true;
        QTest::newRow("bouton du cadre fermé") << "" << false;
    }
    void cheminDeVuesRefuse()
    {
        QFETCH(QString, saisie);
        QFETCH(bool, parLeCadre);
        demarrer();
        ouvrirMoteur();
        choisirLigne(0);
        clic("Supp");
        if (parLeCadre) {
            QTest::mouseClick(c<QWidget>("Label7"), Qt::LeftButton);
            c<QLineEdit>("Text5")->setText(saisie);
            dialogues().attendreMessage("Défaut dans fichier SQD (Ce chemin de vue n'est pas croyable)");
            clic("Command7");
        } else {
            // The frame's button pressed while the frame is closed, as an
            // assistive tool can.
            QSignalSpy clics(c<QPushButton>("Command7"), &QPushButton::clicked);
            // Pressing through the accessibility interface reaches a button the mouse cannot,
            // because its frame is hidden.
            QAccessibleInterface* bouton = QAccessible::queryAccessibleInterface(c<QPushButton>("Command7"));
            QVERIFY(bouton && bouton->actionInterface());
            bouton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // The clicked signal may come after doAction returns, so the count is awaited.
            QTRY_COMPARE(clics.count(), 1);
        }
        VERIFIER_DIALOGUES();
        // The former folder stays, shown and listed.
        QCOMPARE(c<QLabel>("LabChem")->text(), "C:\\TAVELINX\\21");
        QCOMPARE(f->editeur().chemin(), "C:\\Tavelinx\\21");
        QTRY_VERIFY(textes(file2()).contains("V0101"));
        // The next save keeps it as line 1.
        clic("Enr");
        clic("Conf");
        VERIFIER_DIALOGUES();
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")),
                 QByteArray("C:\\Tavelinx\\21\r\nP0101\r\nMESSAGEPAUSE CAF\xC9\r\nV0102\r\n"));
        // And the frame opens again on it.
        QTest::mouseClick(c<QWidget>("Label7"), Qt::LeftButton);
        QVERIFY(c<QGroupBox>("Frame4")->isVisible());
        QCOMPARE(c<QLineEdit>("Text5")->text(), "C:\\Tavelinx\\21");
    }

    // "Listes" reads the lists again; the picture, the line box and the
    // preview stay on the course list's selected line, and are cleared when
    // no line is selected (a view chosen among the available ones).
    void rafraichirLesListes_data()
    {
        QTest::addColumn<bool>("ligneChoisie");
        QTest::newRow("ligne choisie") << true;
        QTest::newRow("vue disponible choisie") << false;
    }
    // The new view and the new course are written after the start, so only the rereading started
    // by Command2 can list them.
    void rafraichirLesListes()
    {
        QFETCH(bool, ligneChoisie);
        demarrer();
        ouvrirMoteur();
        if (ligneChoisie)
            choisirLigne(1);
        else
            QVERIFY(cliquerElement(file2(), "V0102"));
        image(natifC("Tavelinx/21/V0104"), "BMP", Qt::cyan);
        ecrireOctets(natifC("Tavelinx/23 Neuf.SQD"), "C:\\Tavelinx\\21\r\n");
        clic("Command2");
        QVERIFY(textes(file2()).contains("V0104"));
        QVERIFY(textes(file1()).contains("23 Neuf.SQD"));
        // With course row 1 selected, its entry P0101 fills Prev(0) and Text1 and Label1 shows 2.
        // With only a view chosen, the three are cleared and Label1 shows X.
        QCOMPARE(c<QLabel>("Prev(0)")->text(), ligneChoisie ? "P0101" : "");
        QCOMPARE(c<QLineEdit>("Text1")->text(), ligneChoisie ? "P0101" : "");
        QCOMPARE(c<QLabel>("Label1")->text(), ligneChoisie ? "2" : "X");
        QCOMPARE(c<QLineEdit>("Text2")->text(), "");
        if (ligneChoisie)
            QCOMPARE(imageVue().size(), QSize(40, 30));
        else
            QVERIFY(imageVue().isNull());
    }

    // ---- Command line -----------------------------------------------------

    void ligneDeCommande_data()
    {
        // Command lines: blanks around the path are trimmed, a native path under the root standing
        // for drive C opens, and surrounding quotes are kept, so the quoted path does not open.
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("chemin Windows avec blancs") << "  C:\\Tavelinx\\21 Moteur.SQD " << true;
        QTest::newRow("chemin natif dans le lecteur C") << "<C>/Tavelinx/21 Moteur.SQD" << true;
        QTest::newRow("guillemets gardés") << "\"C:\\Tavelinx\\21 Moteur.SQD\"" << false;
    }
    void ligneDeCommande()
    {
        QFETCH(QString, ligne);
        QFETCH(bool, ouvert);
        // <C> is replaced by the folder that stands for drive C in the tests.
        ligne.replace("<C>", EnvironnementTest::racineC());
        if (!ouvert)
            dialogues().attendreMessage("Il y a un défaut dans le fichier .SQD");
        demarrer(ligne);
        VERIFIER_DIALOGUES();
        // After a command-line start File1's text is magenta, whether or not the course opened.
        QCOMPARE(file1()->couleurTexte(), QColor(0xFF, 0, 0xFF));
        // When the course does not open, Label11 shows the line exactly as given, quotes included.
        QCOMPARE(c<QLabel>("Label11")->text(), ouvert ? QString("C:\\Tavelinx\\21 Moteur.SQD") : ligne);
        QCOMPARE(list1()->count(), ouvert ? 4 : 0);
        // The lists open on C:\Tavelinx in every row, the quoted one included, as dossierDesListes
        // shows for quoted paths.
        QCOMPARE(file1()->chemin(), "C:\\Tavelinx");
        if (ouvert) {
            // Opening a course from the list brings the list back to black.
            QVERIFY(cliquerElement(file1(), "22 Autre.SQD"));
            QCOMPARE(file1()->couleurTexte(), QColor(Qt::black));
        }
    }

    // A long course name given on the command line shows whole, in a
    // smaller type when it must.
    void nomLongEntier()
    {
        ecrireOctets(natifC("Tavelinx/32 Train atterrissage.SQD"), coursMoteur);
        demarrer("C:\\Tavelinx\\32 Train atterrissage.SQD");
        VERIFIER_DIALOGUES();
        auto* label11 = c<QLabel>("Label11");
        QCOMPARE(label11->text(), "C:\\Tavelinx\\32 Train atterrissage.SQD");
        // The font may shrink to fit, but not below 6 points, and the full name must fit inside
        // the label's contents.
        QVERIFY(label11->font().pointSizeF() >= 6.0);
        const int texte = QFontMetrics(label11->font()).horizontalAdvance(label11->text());
        QVERIFY2(texte <= label11->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 px dans %2 px").arg(texte).arg(label11->contentsRect().width())));
    }

    void ligneDeCommandeHorsLecteurs()
    {
        dialogues().attendreMessage("n'est sur aucun lecteur connu");
        // A path under the test root but outside every drive is refused with a message and leaves
        // the list empty.
        demarrer(EnvironnementTest::racine() + "/ailleurs/x.SQD");
        VERIFIER_DIALOGUES();
        QCOMPARE(list1()->count(), 0);
    }

    // ---- Leaving ----------------------------------------------------------

    void quitterAvecTravailNonEnregistre()
    {
        demarrer();
        ouvrirMoteur();
        choisirLigne(0);
        clic("Supp");
        // Check1 starts ticked, so this click turns tooltips off, and the exit is expected to
        // store infobulle as "0".
        c<QCheckBox>("Check1")->click();
        QSignalSpy fin(f.get(), &Organisate::programmeTermine);
        dialogues().attendreMessage("Votre travail n'a pas été enregistré, continuer cependant ???", Dialogues::Reponse::Non);
        clic("Q");
        // No keeps the designer open, and programmeTermine is not emitted.
        QCOMPARE(fin.count(), 0);
        QVERIFY(f->isVisible());
        dialogues().attendreMessage("Votre travail n'a pas été enregistré, continuer cependant ???", Dialogues::Reponse::Oui);
        clic("Q");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Attention");
        QCOMPARE(fin.count(), 1);
        QVERIFY(!f->isVisible());
        // Leaving without saving keeps the course file's former bytes, and TextVisible stays as
        // init set it.
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), coursMoteur);
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "DATA", "infobulle"), "0");
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "TextVisible"), "Non");
        // The lock is released: the designer can start again.
        InstanceUnique encore("Duzovodoridu");
        QVERIFY(encore.premiere());
    }

    // Closing the window with unsaved work asks first. No refuses the close with a beep and opens
    // the save frame. Once Conf has saved, the close goes through and emits programmeTermine once.
    void fermerLaFenetre()
    {
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "TextVisible", "Oui");
        demarrer();
        ouvrirMoteur();
        choisirLigne(0);
        clic("Supp");
        QSignalSpy fin(f.get(), &Organisate::programmeTermine);
        dialogues().attendreMessage("Votre travail n'a pas été enregistré", Dialogues::Reponse::Non);
        QVERIFY(!f->close());
        VERIFIER_DIALOGUES();
        QVERIFY(f->isVisible());
        QVERIFY(c<QGroupBox>("Frame2")->isVisible());
        QCOMPARE(dialogues().bips, 1);
        QCOMPARE(fin.count(), 0);
        clic("Conf");
        QVERIFY(f->close());
        QCOMPARE(fin.count(), 1);
        // Check1 was left ticked, so closing stores tooltips as on ("1").
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "DATA", "infobulle"), "1");
        // Closing the window keeps "TextVisible" as it was.
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "TextVisible"), "Oui");
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the generated moc file is included
// after the main.
TAVELINX_TEST_MAIN(TstOrganisate)
#include "tst_organisate.moc"
