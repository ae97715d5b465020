// The line box of the designer's main window: "E&xecute" with its tries in
// order (programs and documents through the recording launcher, the
// exercise and message boxes, the film, the next course handed to the
// player, the beep), "Agrandi"/"Réduit", "Coller", and the path finder
// "Chemin" with its lists, patterns, "&Copier", "&Lancer" and "&Retour".
#include "CarteLecteurs.h"
#include "DialoguesScriptes.h"
#include "DossierProgramme.h"
#include "EditeurDeroule.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "FichiersTest.h"
#include "LanceurEnregistreur.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace FichiersTest;

namespace {
// The application name under which init writes the "Chemin" settings CheminOrg, TextVisible and
// CheminVuzaz; executer empties CheminVuzaz under the same name for the row without a player.
const QString app = QStringLiteral("Duzovodoridu");
// Content of "21 Moteur.SQD" with CRLF endings: a first line naming the views folder, then one
// entry per line, which gives the two entries executer and coller expect f->editeur().entrees() to
// keep, {"V0101", "NOTICE.PDF"}.
const QByteArray cours = "C:\\Tavelinx\\21\r\nV0101\r\nNOTICE.PDF\r\n";

// Writes a shell-script header, then adds the owner's execute bit to whatever permissions the file
// got, so each ".exe" written by init is also executable on a Unix-like host.
void executable(const QString& natif)
{
    ecrireOctets(natif, "#!/bin/sh\n");
    QFile::setPermissions(natif, QFile::permissions(natif) | QFileDevice::ExeOwner);
}
}

// Drives the designer's main window through EssaiConcepteur's f, c<>(), dialogues() and lanceur();
// every test starts from the files, folders and settings that init lays down.
class TstExecuteLigne : public EssaiConcepteur {
    Q_OBJECT

    QLineEdit* text1() { return c<QLineEdit>("Text1"); }
    // The cast lets callers pass the plain QWidget* that c() and dansChemin() return by default;
    // every control clicked this way is a button.
    void clic(QWidget* w) { QTest::mouseClick(qobject_cast<QAbstractButton*>(w), Qt::LeftButton); }

    // Shadows the base start: after it, the course "21 Moteur.SQD" is opened and its entry V0101
    // picked, so the line box already holds "V0101". A QVERIFY failing here only returns from this
    // helper, and the calling test goes on.
    void demarrer()
    {
        EssaiConcepteur::demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        QVERIFY(cliquerElement(c<QListWidget>("List1"), "V0101"));
        QCOMPARE(text1()->text(), "V0101");
    }
    // The path finder on show.
    QDialog* chemin()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "FormChemin" && w->isVisible())
                return qobject_cast<QDialog*>(w);
        return nullptr;
    }
    // Finds a control by name inside the path finder on show; the QWidget default is enough for
    // clic.
    template <typename T = QWidget>
    T* dansChemin(const QString& nom) { return controle<T>(chemin(), nom); }
    // Opening the path finder hides the main window. Waiting for exposure lets later keys and
    // clicks reach a mapped window.
    void ouvrirChemin()
    {
        clic(c("BoutonRechCh"));
        QVERIFY(chemin());
        QVERIFY(QTest::qWaitForWindowExposed(chemin()));
        QVERIFY(!f->isVisible());
    }
    // Goes to a folder of the path finder as the author does: the drive,
    // then each folder from the root down, by a double click.
    void aller(const QString& dossier)
    {
        auto* drive1 = dansChemin<ListeLecteurs>("Drive1");
        // Presses Down on Drive1 one drive at a time until its letter matches the folder's first
        // character or the list ends; it only moves down, so a drive above the current one is
        // never reached.
        if (drive1->lecteur() != dossier[0]) {
            while (drive1->lecteur() != dossier[0] && drive1->currentIndex() + 1 < drive1->count())
                QTest::keyClick(drive1, Qt::Key_Down);
        }
        auto* dir1 = dansChemin<ListeDossiers>("Dir1");
        // For "C:\Tavelinx\21", mid(3) gives "Tavelinx\21", split into {"Tavelinx", "21"}, while
        // vise starts at the root "C:\".
        QStringList parties = dossier.mid(3).split(u'\\', Qt::SkipEmptyParts);
        QString vise = dossier.left(3);
        for (int n = 0; n <= parties.size(); ++n) {
            // The loop runs parties.size() + 1 times: n = 0 opens the root itself. The root
            // already ends in a backslash, so n = 1 adds none ("C:\Tavelinx"), and n = 2 gives
            // "C:\Tavelinx\21".
            if (n > 0)
                vise = (n == 1 ? vise : vise + u'\\') + parties[n - 1];
            for (int i = 0; i < dir1->count(); ++i) {
                // Rows are matched by full path and without case, so "C:\TAVELINX" written in
                // another case still matches the folder asked for.
                if (dir1->cheminDeLigne(i).compare(vise, Qt::CaseInsensitive) == 0) {
                    // A press and a release, then the double click, as a mouse gives it.
                    const QPoint p = dir1->visualItemRect(dir1->item(i)).center();
                    QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, p);
                    QTest::mouseDClick(dir1->viewport(), Qt::LeftButton, {}, p);
                    // Waiting past the double-click interval keeps the next folder's first click
                    // from pairing with this double click.
                    QTest::qWait(QApplication::doubleClickInterval() + 20);
                    break;
                }
            }
        }
        // Compared in capitals, so the case in which the list reports the path does not matter.
        QCOMPARE(dir1->chemin().toUpper(), dossier.toUpper());
    }

private Q_SLOTS:
    void initTestCase() { installerAffichage(); }
    void cleanupTestCase() { retirerAffichage(); }

    // Every test gets two courses, the views folder with V0101 and NOTICE.PDF, a film, three
    // executables on C: and one on D:, and the settings; "22 Suite.SQD" is the course that the
    // "OUVRIR" rows hand over.
    void init()
    {
        preparerConcepteur();
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), cours);
        ecrireOctets(natifC("Tavelinx/22 Suite.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\n");
        ecrireOctets(natifC("Tavelinx/21/V0101"), "BM");
        ecrireOctets(natifC("Tavelinx/21/NOTICE.PDF"), "%PDF-1.4");
        ecrireOctets(natifC("Films/MOTEUR.AVI"), "RIFF");
        executable(natifC("OUTILS/CALC.exe"));
        executable(natifC("Tavelinx/21/OUTIL.exe"));
        executable(natifC("Tavelinx/Vuzaz/Programmes/Tavelinx.exe"));
        ecrireOctets(natifC("AUTOEXEC.BAT"), "@echo off");
        executable(natifD("Outils/Sous/calc.exe"));
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "TextVisible", "Non");
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminVuzaz",
                                                 "C:\\Tavelinx\\Vuzaz\\Programmes\\Tavelinx.exe");
        // Emptied so that coller and cheminCopie read only what they put on the clipboard
        // themselves.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup()
    {
        // A path finder still open when a test ends is deleted before the base cleanup, so that
        // chemin() in the next test does not find it.
        if (QDialog* d = chemin())
            delete d;
        nettoyerConcepteur();
    }

    // ---- E&xecute ----------------------------------------------------------

    void executer_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<bool>("avecLecteur");
        QTest::addColumn<QString>("programme"); // started, under C:, or empty
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("document");  // opened, under C:, or empty
        QTest::addColumn<QString>("boite");     // title of the box shown, or empty
        QTest::addColumn<QString>("texteBoite");
        // The number of beeps dialogues() records; each failing row expects exactly one.
        QTest::addColumn<int>("bips");
        const QStringList rien;
        // The program is found without its extension (CALC gives OUTILS/CALC.exe), and the rest of
        // the line becomes one argument.
        QTest::newRow("programme et argument") << "C:\\OUTILS\\CALC /X" << true << "OUTILS/CALC.exe"
                                                << QStringList{"/X"} << "" << "" << "" << 0;
        // A bare name is looked for in the views folder named by the course's first line; the
        // Windows path in the argument is expected as the native path under the test drive.
        QTest::newRow("programme du dossier des vues")
            << "OUTIL -v C:\\Tavelinx\\21\\NOTICE.PDF" << true << "Tavelinx/21/OUTIL.exe"
            << QStringList{"-v", "C:/Tavelinx/21/NOTICE.PDF"} << "" << "" << "" << 0;
        QTest::newRow("document par son chemin") << "C:\\Tavelinx\\21\\NOTICE.PDF" << true << "" << rien
                                                  << "Tavelinx/21/NOTICE.PDF" << "" << "" << 0;
        QTest::newRow("document du dossier des vues")
            << "NOTICE.PDF" << true << "" << rien << "Tavelinx/21/NOTICE.PDF" << "" << "" << 0;
        // The text after the five-letter prefix is the box's text; the next row shows the prefix
        // in lower case is taken as well and the space after it kept, "spcbt x" giving " x".
        QTest::newRow("exercice") << "SPCBTRepérer la vanne de purge" << true << "" << rien << ""
                                  << "Veuillez effectuer l'exercice suivant:" << "Repérer la vanne de purge" << 0;
        QTest::newRow("exercice en minuscules") << "spcbt x" << true << "" << rien << ""
                                                << "Veuillez effectuer l'exercice suivant:" << " x" << 0;
        QTest::newRow("message") << "MESSAGE Bonjour" << true << "" << rien << "" << "Messieurs - Dames..."
                                 << " Bonjour" << 0;
        QTest::newRow("film") << "FILM C:\\Films\\MOTEUR.AVI" << true << "" << rien << "Films/MOTEUR.AVI" << ""
                              << "" << 0;
        // A film that is missing opens nothing and beeps once.
        QTest::newRow("film absent") << "FILM C:\\Films\\ABSENT.AVI" << true << "" << rien << "" << "" << "" << 1;
        // Starts the program set in CheminVuzaz with the course's full path under C:\Tavelinx; the
        // next row, with CheminVuzaz empty, starts nothing and beeps.
        QTest::newRow("cours suivant") << "OUVRIR 22 Suite.SQD" << true << "Tavelinx/Vuzaz/Programmes/Tavelinx.exe"
                                       << QStringList{"C:\\Tavelinx\\22 Suite.SQD"} << "" << "" << "" << 0;
        QTest::newRow("cours suivant sans lecteur") << "OUVRIR 22 Suite.SQD" << false << "" << rien << "" << ""
                                                    << "" << 1;
        QTest::newRow("ligne vide") << "" << true << "" << rien << "" << "" << "" << 1;
        QTest::newRow("lecteur inconnu") << "Q:\\OUTILS\\CALC.EXE" << true << "" << rien << "" << "" << "" << 1;
        // Joined to the views folder, ".." stops at the drive's root, as on Windows.
        QTest::newRow("remontée bornée au lecteur") << "..\\..\\..\\..\\OUTILS\\CALC.exe" << true
                                                    << "OUTILS/CALC.exe" << rien << "" << "" << "" << 0;
    }
    void executer()
    {
        QFETCH(QString, ligne);
        QFETCH(bool, avecLecteur);
        QFETCH(QString, programme);
        QFETCH(QStringList, arguments);
        QFETCH(QString, document);
        QFETCH(QString, boite);
        QFETCH(QString, texteBoite);
        QFETCH(int, bips);
        // Written before demarrer, before the window starts.
        if (!avecLecteur)
            ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminVuzaz", "");
        demarrer();
        // The expected box is announced to the scripted dialogues before the click, and
        // VERIFIER_DIALOGUES then checks that it was shown.
        if (!boite.isEmpty())
            dialogues().attendreMessage(boite);
        text1()->setText(ligne);
        clic(c("Command10"));
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().bips, bips);
        if (!boite.isEmpty()) {
            QCOMPARE(dialogues().vues.size(), 1);
            QCOMPARE(dialogues().vues[0].titre, boite);
            QCOMPARE(dialogues().vues[0].texte, texteBoite);
            QCOMPARE(dialogues().vues[0].icone, Dialogues::Icone::Aucune);
        }
        // Each row starts at most one program; an empty programme means none.
        QCOMPARE(lanceur().demarrages.size(), programme.isEmpty() ? 0 : 1);
        if (!programme.isEmpty()) {
            QCOMPARE(lanceur().demarrages[0].programme, natifC(programme));
            // "C:/..." stands for the native path under the test drive.
            for (QString& a : arguments)
                if (a.startsWith("C:/"))
                    a = natifC(a.mid(3));
            QCOMPARE(lanceur().demarrages[0].arguments, arguments);
        }
        QCOMPARE(lanceur().documents, document.isEmpty() ? QStringList() : QStringList{natifC(document)});
        // The course is untouched.
        QCOMPARE(f->editeur().entrees(), (QStringList{"V0101", "NOTICE.PDF"}));
        // Whatever the line does, the course entries stay as loaded and unmodified.
        QVERIFY(!f->editeur().modif());
    }

    void lanceurQuiRefuse()
    {
        // Every start and opening refused: each try fails in turn, then a beep.
        lanceur().reussite = false;
        // The launcher still records the refused opening, with NOTICE.PDF found in the views
        // folder, so the beep comes after the lookup succeeded.
        demarrer();
        text1()->setText("NOTICE.PDF");
        clic(c("Command10"));
        QCOMPARE(dialogues().bips, 1);
        QCOMPARE(lanceur().documents, QStringList{natifC("Tavelinx/21/NOTICE.PDF")});
    }

    // ---- Agrandi, Coller ----------------------------------------------------

    void agrandiPuisReduit()
    {
        demarrer();
        auto* b = c<QPushButton>("Command11");
        // In its place, the box spans the column of "Renomme" and "&Retire".
        auto* renom = c("Renom");
        auto* supp = c("Supp");
        // In place, the box's left edge lines up with Renom and its right edge with Supp.
        const auto enPlace = [&] {
            return text1()->x() == renom->x() && text1()->geometry().right() == supp->geometry().right();
        };
        QCOMPARE(b->text(), "Agrandi");
        // QTRY because the layout places the box only once pending events have run.
        QTRY_VERIFY(enPlace());
        clic(b);
        QCOMPARE(b->text(), "Réduit");
        // Widened, the box is 9480 twips wide at 5430 twips from the window's left, both converted
        // with Twips::versPixels.
        QCOMPARE(text1()->width(), Twips::versPixels(9480));
        QCOMPARE(text1()->mapTo(f.get(), QPoint(0, 0)).x(), Twips::versPixels(5430));
        QVERIFY(text1()->isVisible());
        QVERIFY(!enPlace());
        // The box keeps its text while widened, and stays so once the layouts ran.
        QCOMPARE(text1()->text(), "V0101");
        // Pending events are processed and both layouts forced to run; the widened width must
        // survive that pass rather than be set back by it.
        QCoreApplication::processEvents();
        text1()->parentWidget()->layout()->activate();
        f->centralWidget()->layout()->activate();
        QCOMPARE(text1()->width(), Twips::versPixels(9480));
        clic(b);
        QCOMPARE(b->text(), "Agrandi");
        QTRY_VERIFY(enPlace());
        QVERIFY(text1()->width() < Twips::versPixels(9480));
    }

    void coller()
    {
        demarrer();
        // Coller appends the clipboard text to the box after a space; the course changes only when
        // Renom is clicked.
        QGuiApplication::clipboard()->setText("C:\\OUTILS\\CALC.EXE");
        clic(c("Command12"));
        QCOMPARE(text1()->text(), "V0101 C:\\OUTILS\\CALC.EXE");
        QCOMPARE(f->editeur().entrees(), (QStringList{"V0101", "NOTICE.PDF"}));
        QVERIFY(!f->editeur().modif());
        // Only "Renomme" puts the box into the course.
        clic(c("Renom"));
        QCOMPARE(f->editeur().entrees(), (QStringList{"V0101 C:\\OUTILS\\CALC.EXE", "NOTICE.PDF"}));
    }

    // ---- The path finder ----------------------------------------------------

    void cheminOuvertDansLeDossierDuProgramme()
    {
        demarrer();
        ouvrirChemin();
        QCOMPARE(chemin()->windowTitle(), "Chemin");
        QVERIFY(!(chemin()->windowFlags() & Qt::WindowCloseButtonHint));
        // Opens in DossierProgramme::windows(), where init placed only Tavelinx.exe, hence File1's
        // single entry.
        QCOMPARE(dansChemin<ListeDossiers>("Dir1")->chemin(), DossierProgramme::windows());
        QCOMPARE(dansChemin<QLineEdit>("Text1")->text(), "*.*");
        QVERIFY(dansChemin<QRadioButton>("Exten(0)")->isChecked());
        QCOMPARE(dansChemin<QRadioButton>("Exten(0)")->text(), " *.*");
        // "&Lancer" starts disabled under "*.*"; cheminMotifsEtLancer shows the "*.exe" option
        // enabling it, while "*.pdf" and a typed "*.EXE" do not.
        QVERIFY(!dansChemin<QPushButton>("Command3")->isEnabled());
        QCOMPARE(textes(dansChemin<ListeFichiers>("File1")), QStringList{"Tavelinx.exe"});
        QVERIFY(dansChemin<QPushButton>("Command4")->isDefault());
        // The main window's own boxes still answer for it.
        QCOMPARE(text1()->text(), "V0101");
    }

    void cheminCopie_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("copie");
        QTest::newRow("racine") << "C:\\" << "AUTOEXEC.BAT" << "C:\\AUTOEXEC.BAT";
        // The copied path is the whole path in capitals; at the root no backslash is doubled.
        QTest::newRow("sous-dossier") << "C:\\Tavelinx\\21" << "NOTICE.PDF" << "C:\\TAVELINX\\21\\NOTICE.PDF";
        QTest::newRow("autre lecteur") << "D:\\Outils\\Sous" << "calc.exe" << "D:\\OUTILS\\SOUS\\CALC.EXE";
    }
    void cheminCopie()
    {
        QFETCH(QString, dossier);
        QFETCH(QString, fichier);
        QFETCH(QString, copie);
        demarrer();
        ouvrirChemin();
        aller(dossier);
        QVERIFY(cliquerElement(dansChemin<ListeFichiers>("File1"), fichier));
        // Choosing a file moves the focus to "&Copier", and copying moves it on to "&Retour".
        QCOMPARE(dansChemin<QLineEdit>("Text2")->text(), copie);
        QVERIFY(dansChemin<QPushButton>("Command1")->hasFocus());
        clic(dansChemin("Command1"));
        QCOMPARE(QGuiApplication::clipboard()->text(), copie);
        QVERIFY(dansChemin<QPushButton>("Command4")->hasFocus());
        // "&Retour": the main window again, the path finder gone.
        QPointer<QDialog> fenetre(chemin());
        clic(dansChemin("Command4"));
        QTRY_VERIFY(fenetre.isNull());
        QVERIFY(f->isVisible());
        VERIFIER_DIALOGUES();
    }

    void cheminMotifsEtLancer()
    {
        demarrer();
        ouvrirChemin();
        auto* lancer = dansChemin<QPushButton>("Command3");
        auto* motif = dansChemin<QLineEdit>("Text1");
        auto* file1 = dansChemin<ListeFichiers>("File1");
        aller("C:\\Tavelinx\\21");
        QCOMPARE(textes(file1), (QStringList{"NOTICE.PDF", "OUTIL.exe", "V0101"}));
        // With nothing chosen, "&Lancer" starts nothing.
        clic(dansChemin("Exten(1)"));
        QCOMPARE(motif->text(), "*.exe");
        QVERIFY(lancer->isEnabled());
        QCOMPARE(textes(file1), QStringList{"OUTIL.exe"});
        // Enabled but with no file chosen, "&Lancer" beeps once and starts nothing.
        clic(lancer);
        QCOMPARE(dialogues().bips, 1);
        QVERIFY(cliquerElement(file1, "OUTIL.exe"));
        clic(lancer);
        QCOMPARE(lanceur().demarrages.size(), 1);
        QCOMPARE(lanceur().demarrages[0].programme, natifC("Tavelinx/21/OUTIL.exe"));
        QVERIFY(lanceur().demarrages[0].arguments.isEmpty());
        // Another pattern empties the result; capitals filter but do not enable.
        clic(dansChemin("Exten(10)"));
        QCOMPARE(motif->text(), "*.pdf");
        QVERIFY(dansChemin<QLineEdit>("Text2")->text().isEmpty());
        QVERIFY(!lancer->isEnabled());
        QCOMPARE(textes(file1), QStringList{"NOTICE.PDF"});
        motif->selectAll();
        QTest::keyClicks(motif, "*.EXE");
        QCOMPARE(textes(file1), QStringList{"OUTIL.exe"});
        QVERIFY(!lancer->isEnabled());
        QCOMPARE(FormCheminMotifs(), (QStringList{"*.*", "*.exe", "*.wmf", "*.jpg", "*.gif", "*.bmp", "*.App",
                                                   "*.ppt", "*.AVI", "*.MPG", "*.pdf"}));
    }

    void cheminLecteurNonPret()
    {
        // Maps E to a folder that does not exist, which gives the list a third drive; after D, one
        // more Down reaches E.
        CarteLecteurs::courante().definir('E', EnvironnementTest::racine() + "/absent");
        demarrer();
        ouvrirChemin();
        auto* drive1 = dansChemin<ListeLecteurs>("Drive1");
        QCOMPARE(drive1->count(), 3);
        QTest::keyClick(drive1, Qt::Key_Down);
        QCOMPARE(dansChemin<ListeDossiers>("Dir1")->chemin(), "D:\\");
        QCOMPARE(textes(dansChemin<ListeFichiers>("File1")), QStringList());
        dialogues().attendreMessage("Zorbec dirait ''Périphérique non disponible''");
        QTest::keyClick(drive1, Qt::Key_Down);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[0].titre, "J'ai faim d'une biscotte");
        // The folder list stays where it was, and the drive list with it.
        QCOMPARE(dansChemin<ListeDossiers>("Dir1")->chemin(), "D:\\");
        // Once the message is shown, the drive list goes back to D, in step with the folder list.
        QCOMPARE(drive1->lecteur(), QChar('D'));
        CarteLecteurs::reinitialiserCourante();
    }

    void cheminFermeParEchap()
    {
        demarrer();
        ouvrirChemin();
        QPointer<QDialog> fenetre(chemin());
        // Escape closes the path finder just as "&Retour" does, and the main window shows again.
        QTest::keyClick(fenetre, Qt::Key_Escape);
        QTRY_VERIFY(fenetre.isNull());
        QVERIFY(f->isVisible());
        // Each opening starts again in the program folder with "*.*".
        ouvrirChemin();
        QCOMPARE(dansChemin<QLineEdit>("Text1")->text(), "*.*");
    }

private:
    // Clicks each of Exten(0) to Exten(10) in turn and reads the pattern it writes into Text1;
    // Exten(10), "*.pdf", stays chosen afterwards.
    QStringList FormCheminMotifs()
    {
        QStringList motifs;
        for (int i = 0; i <= 10; ++i) {
            clic(dansChemin(QStringLiteral("Exten(%1)").arg(i)));
            motifs << dansChemin<QLineEdit>("Text1")->text();
        }
        return motifs;
    }
};

TAVELINX_TEST_MAIN(TstExecuteLigne)
#include "tst_execute_ligne.moc"
