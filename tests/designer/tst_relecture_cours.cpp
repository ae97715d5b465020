// The designer's main window after one of its tools rewrote the open
// course: it shows the course as the tool left it before the author can
// save, and a save never puts an older list over a newer course file
// without the author's word.
#include "EssaiConcepteur.h"
#include "FabriqueBaseTexte.h"
#include "EditeurDeroule.h"
#include "FichiersHostiles.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ReglagesRegistre.h"
#include "Renumeroteur.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

#include <chrono>
#include <optional>
#include <sys/stat.h>

using namespace FichiersTest;

namespace {
const QString app = QStringLiteral("Duzovodoridu");

QByteArray lignes(const QList<QByteArray>& l)
{
    QByteArray o;
    for (const QByteArray& x : l)
        o += x + "\r\n";
    return o;
}

QString natifCours()
{
    return natifC("Tavelinx/21 Moteur.SQD");
}
}

class TstRelectureCours : public EssaiConcepteur {
    Q_OBJECT

    // Ctrl-clicks the rows of a list of `fenetre`, in that order.
    static void choisir(QListWidget* liste, const QStringList& noms)
    {
        liste->clearSelection();
        for (const QString& n : noms) {
            const auto trouves = liste->findItems(n, Qt::MatchExactly);
            QVERIFY2(!trouves.isEmpty(), qPrintable(n));
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              liste->visualItemRect(trouves.first()).center());
        }
    }
    // "+2" (or "-2") on the chosen entries of the renumbering tool, and the
    // end of its run.
    static void plusDeux(Renumeroteur* r, const QStringList& noms, const QString& bouton = QStringLiteral("Plus"))
    {
        choisir(r->findChild<QListWidget*>("List2"), noms);
        QTest::mouseClick(r->findChild<QPushButton*>(bouton), Qt::LeftButton);
        QTRY_VERIFY(!r->occupe());
    }
    // Removes the entry of the course list, inserts `nouvelle` after
    // `apres`, then "Sauve" and "Confirmation".
    void retireInsereSauve(const QString& retiree, const QString& apres, const QString& nouvelle)
    {
        auto* list1 = c<QListWidget>("List1");
        QVERIFY(cliquerElement(list1, retiree));
        QTest::keyClick(list1, Qt::Key_Delete);
        QVERIFY(cliquerElement(list1, apres));
        c<QLineEdit>("Text2")->setText(nouvelle);
        QTest::mouseClick(c<QPushButton>("Inser"), Qt::LeftButton);
        QTest::mouseClick(c<QPushButton>("Enr"), Qt::LeftButton);
        QTest::mouseClick(c<QPushButton>("Conf"), Qt::LeftButton);
    }

    // Presses a button as an assistive technology does, through its
    // accessible "press" action, and returns once the button has clicked.
    static void presserParAccessibilite(QAbstractButton* bouton)
    {
        QSignalSpy clic(bouton, &QAbstractButton::clicked);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bouton);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(clic.count(), 1);
    }

private Q_SLOTS:
    void initTestCase() { installerAffichage(); }
    void cleanupTestCase() { retirerAffichage(); }
    void init()
    {
        preparerConcepteur();
        BaseTexte::attenteParDefaut() = 300;
        QDir().mkpath(natifC("Tavelinx/Vuzaz/Programmes"));
        for (const QString v : {"0101", "0105", "0107", "0108"})
            ecrireOctets(natifC("Tavelinx/21/") + v, "image " + v.toLatin1());
        QVERIFY(FabriqueBaseTexte::creer(natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb"),
                                         {{"21",
                                           {{"0105", FabriqueBaseTexte::rtf("vue 0105")},
                                            {"0107", FabriqueBaseTexte::rtf("vue 0107")},
                                            {"0108", FabriqueBaseTexte::rtf("vue 0108")}}}},
                                         QStringLiteral("01/12/2026 à 08:00:00")));
        ecrireOctets(natifCours(), lignes({"C:\\Tavelinx\\21", "0101", "0105", "0107", "0108"}));
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "TextVisible", "Non");
        r.EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        r.EcritReglage(app, "Chemin", "BD", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        // The renumbering tool's own folders point elsewhere: it opens on the course's.
        r.EcritReglage(app, "REN_Chemin", "départ", "C:\\");
        r.EcritReglage(app, "REN_Chemin", "départ2", "C:\\");
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Renumeroteur*>(w))
                delete w;
        nettoyerConcepteur();
    }

    // 0107 and 0108 moved two up, then 0105: back in the main window the
    // course list shows the new names, and an entry removed and one
    // inserted are saved over them, not over the names before.
    void renumerotationPuisSauvegarde()
    {
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        clicCadrePlus(f.get(), "Command23");
        auto* r = fenetreOuverte<Renumeroteur>();
        QVERIFY(r);
        QCOMPARE(r->findChild<ListeDossiers*>("Dir2")->chemin().toUpper(), "C:\\TAVELINX");
        QCOMPARE(r->findChild<ListeDossiers*>("Dir1")->chemin().toUpper(), "C:\\TAVELINX\\21");
        QVERIFY(cliquerElement(r->findChild<ListeFichiers*>("File2"), "21 Moteur.SQD"));
        plusDeux(r, {"0107", "0108"});
        plusDeux(r, {"0105"});
        QCOMPARE(lireOctets(natifCours()), lignes({"C:\\Tavelinx\\21", "0101", "0107", "0109", "0110"}));
        QTest::mouseClick(r->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QTRY_VERIFY(f->isVisible());
        QCOMPARE(textes(c<QListWidget>("List1")), (QStringList{"0101", "0107", "0109", "0110"}));
        QCOMPARE(textes(c<QListWidget>("File2")), (QStringList{"0101", "0107", "0109", "0110"}));
        retireInsereSauve("0109", "0101", "0103");
        QCOMPARE(lireOctets(natifCours()), lignes({"C:\\Tavelinx\\21", "0101", "0103", "0107", "0110"}));
        VERIFIER_DIALOGUES();
    }

    // An entry removed and not saved, then "-2" on 0105, 0107 and 0108 in
    // the renumbering tool: back in the main window the unsaved list names
    // the pictures it named under their new names, and its save (the
    // author replacing the file the tool rewrote) names only views that
    // exist, each the picture it was.
    void renumerotationDUneListeNonSauvee()
    {
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        auto* list1 = c<QListWidget>("List1");
        QVERIFY(cliquerElement(list1, "0101"));
        QTest::keyClick(list1, Qt::Key_Delete);
        QCOMPARE(textes(list1), (QStringList{"0105", "0107", "0108"}));
        clicCadrePlus(f.get(), "Command23");
        auto* r = fenetreOuverte<Renumeroteur>();
        QVERIFY(r);
        QVERIFY(cliquerElement(r->findChild<ListeFichiers*>("File2"), "21 Moteur.SQD"));
        plusDeux(r, {"0105", "0107", "0108"}, "Moins");
        QCOMPARE(lireOctets(natifCours()), lignes({"C:\\Tavelinx\\21", "0101", "0103", "0105", "0106"}));
        QTest::mouseClick(r->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QTRY_VERIFY(f->isVisible());
        QTRY_COMPARE(textes(list1), (QStringList{"0103", "0105", "0106"}));
        dialogues().attendreMessage("a été modifié par un autre outil", Dialogues::Reponse::Oui);
        QTest::mouseClick(c<QPushButton>("Enr"), Qt::LeftButton);
        QTest::mouseClick(c<QPushButton>("Conf"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        QCOMPARE(lireOctets(natifCours()), lignes({"C:\\Tavelinx\\21", "0103", "0105", "0106"}));
        QCOMPARE(lireOctets(natifC("Tavelinx/21/0103")), "image 0105");
        QCOMPARE(lireOctets(natifC("Tavelinx/21/0105")), "image 0107");
        QCOMPARE(lireOctets(natifC("Tavelinx/21/0106")), "image 0108");
    }

    // Another course opened: nothing of the former one's entry stays on
    // show, neither its line nor its photo button.
    void autreCoursEffaceLaVue()
    {
        ecrireOctets(natifC("Tavelinx/22 Photos.SQD"), lignes({"C:\\Tavelinx\\21", "P0101", "0101"}));
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "22 Photos.SQD"));
        QVERIFY(cliquerElement(c<QListWidget>("List1"), "P0101"));
        QCOMPARE(c<QLineEdit>("Text1")->text(), "P0101");
        QVERIFY(c<QPushButton>("Command8")->isVisible());
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        QCOMPARE(c<QListWidget>("List1")->count(), 4);
        QVERIFY(c<QLineEdit>("Text1")->text().isEmpty());
        QVERIFY(!c<QPushButton>("Command8")->isVisible());
        VERIFIER_DIALOGUES();
    }

    // The author changed the list, then a tool rewrote the course file
    // meanwhile: the list stays the author's, and the save asks before it
    // replaces the file.
    void sauvegardeSurFichierChange_data()
    {
        QTest::addColumn<Dialogues::Reponse>("reponse");
        QTest::newRow("remplacer") << Dialogues::Reponse::Oui;
        QTest::newRow("garder le fichier") << Dialogues::Reponse::Non;
    }
    void sauvegardeSurFichierChange()
    {
        QFETCH(Dialogues::Reponse, reponse);
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        auto* list1 = c<QListWidget>("List1");
        QVERIFY(cliquerElement(list1, "0108"));
        QTest::keyClick(list1, Qt::Key_Delete);
        // A tool hides the window, rewrites the course and shows it again.
        f->hide();
        const QByteArray outil = lignes({"C:\\Tavelinx\\21", "0101", "0107", "0109", "0110"});
        ecrireOctets(natifCours(), outil);
        f->show();
        QCOMPARE(textes(list1), (QStringList{"0101", "0105", "0107"}));
        dialogues().attendreMessage("a été modifié par un autre outil", reponse);
        QTest::mouseClick(c<QPushButton>("Enr"), Qt::LeftButton);
        QTest::mouseClick(c<QPushButton>("Conf"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        if (reponse == Dialogues::Reponse::Oui) {
            QCOMPARE(lireOctets(natifCours()), lignes({"C:\\Tavelinx\\21", "0101", "0105", "0107"}));
            QVERIFY(!c<QPushButton>("Enr")->isEnabled());
        } else {
            QCOMPARE(lireOctets(natifCours()), outil);
            QVERIFY(c<QPushButton>("Enr")->isEnabled());
        }
    }

    // The course file's name holds something else since the course was
    // read: a link to another file, a named pipe, a link to /dev/zero. The
    // save answers at once: the course replaces the link itself (what the
    // link names stays as it was), and a pipe or a device is left alone
    // with the reason.
    void sauvegardeSurFichierDevenu_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::newRow("lien vers un autre fichier") << "lien";
        QTest::newRow("tube nommé") << "tube";
        QTest::newRow("lien vers /dev/zero") << "zero";
    }
    void sauvegardeSurFichierDevenu()
    {
        QFETCH(QString, genre);
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        auto* list1 = c<QListWidget>("List1");
        QVERIFY(cliquerElement(list1, "0108"));
        QTest::keyClick(list1, Qt::Key_Delete);

        const QString autre = natifC("autre/22 Autre.SQD");
        const QByteArray secret = lignes({"C:\\Autre\\22", "0201"});
        if (genre == "lien") {
            QDir().mkpath(natifC("autre"));
            ecrireOctets(autre, secret);
            QVERIFY(QFile::remove(natifCours()));
            QVERIFY(QFile::link(autre, natifCours()));
            dialogues().attendreMessage("a été modifié par un autre outil", Dialogues::Reponse::Oui);
        } else {
            QVERIFY(FichiersHostiles::fabriquer(
                genre == "tube" ? FichiersHostiles::Genre::Tube : FichiersHostiles::Genre::Zero, natifCours()));
            dialogues().attendreMessage("n'est pas un fichier ordinaire. Le cours n'est pas enregistré.");
        }
        {
            // A reader stuck on the pipe is let go, and the test then fails.
            std::optional<FichiersHostiles::Debloqueur> debloqueur;
            if (genre == "tube")
                debloqueur.emplace(natifCours(), std::chrono::seconds(20));
            QTest::mouseClick(c<QPushButton>("Enr"), Qt::LeftButton);
            QTest::mouseClick(c<QPushButton>("Conf"), Qt::LeftButton);
            QVERIFY(!debloqueur || !debloqueur->arreter());
        }
        VERIFIER_DIALOGUES();

        const QFileInfo nom(natifCours());
        if (genre == "lien") {
            QCOMPARE(lireOctets(autre), secret);
            QVERIFY(!nom.isSymLink());
            QCOMPARE(lireOctets(natifCours()), lignes({"C:\\Tavelinx\\21", "0101", "0105", "0107"}));
            QVERIFY(!c<QPushButton>("Enr")->isEnabled());
        } else {
            struct stat etat {};
            QVERIFY(::lstat(QFile::encodeName(natifCours()).constData(), &etat) == 0);
            if (genre == "tube")
                QVERIFY(S_ISFIFO(etat.st_mode));
            else
                QCOMPARE(nom.symLinkTarget(), QStringLiteral("/dev/zero"));
            // The changes are still the author's to save elsewhere.
            QVERIFY(c<QPushButton>("Enr")->isEnabled());
        }
    }

    // The list, with an unsaved change, names a view that a tool renamed
    // while rewriting the course: the save says which views are gone and
    // does not offer to write them; the tool's file stays.
    void sauvegardeDeVuesDisparues()
    {
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        auto* list1 = c<QListWidget>("List1");
        QVERIFY(cliquerElement(list1, "0101"));
        QTest::keyClick(list1, Qt::Key_Delete);
        f->hide();
        QVERIFY(QFile::rename(natifC("Tavelinx/21/0108"), natifC("Tavelinx/21/0110")));
        const QByteArray outil = lignes({"C:\\Tavelinx\\21", "0101", "0105", "0107", "0110"});
        ecrireOctets(natifCours(), outil);
        f->show();
        QCOMPARE(textes(list1), (QStringList{"0105", "0107", "0108"}));
        dialogues().attendreMessage("votre liste nomme des vues qui n'existent plus dans le dossier des vues : 0108. "
                                    "Il n'a pas été remplacé.");
        QTest::mouseClick(c<QPushButton>("Enr"), Qt::LeftButton);
        QTest::mouseClick(c<QPushButton>("Conf"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        QCOMPARE(lireOctets(natifCours()), outil);
        QVERIFY(c<QPushButton>("Enr")->isEnabled());
    }

    // The author typed a line for a view not made yet, and another tool
    // rewrote the course meanwhile: the save asks before replacing the
    // tool's file and, on "Oui", writes the author's list, the typed line
    // included. A view that was there and went is still refused, and the
    // message names it alone.
    void ligneTapeePuisCoursChange_data()
    {
        QTest::addColumn<bool>("renommee");
        QTest::newRow("vue pas encore faite") << false;
        QTest::newRow("vue pas encore faite, une autre disparue") << true;
    }
    void ligneTapeePuisCoursChange()
    {
        QFETCH(bool, renommee);
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        auto* list1 = c<QListWidget>("List1");
        QVERIFY(cliquerElement(list1, "0108"));
        c<QLineEdit>("Text2")->setText("0111");
        QTest::mouseClick(c<QPushButton>("Inser"), Qt::LeftButton);
        QCOMPARE(textes(list1), (QStringList{"0101", "0105", "0107", "0108", "0111"}));
        f->hide();
        if (renommee)
            QVERIFY(QFile::rename(natifC("Tavelinx/21/0108"), natifC("Tavelinx/21/0110")));
        const QByteArray outil = lignes({"C:\\Tavelinx\\21", "0105", "0107", renommee ? "0110" : "0108"});
        ecrireOctets(natifCours(), outil);
        f->show();
        if (renommee)
            dialogues().attendreMessage(
                "votre liste nomme des vues qui n'existent plus dans le dossier des vues : 0108. "
                "Il n'a pas été remplacé.");
        else
            dialogues().attendreMessage("a été modifié par un autre outil depuis que vous l'avez ouvert. Le remplacer "
                                        "par votre liste ?",
                                        Dialogues::Reponse::Oui);
        QTest::mouseClick(c<QPushButton>("Enr"), Qt::LeftButton);
        QTest::mouseClick(c<QPushButton>("Conf"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        if (renommee) {
            QCOMPARE(lireOctets(natifCours()), outil);
            QVERIFY(c<QPushButton>("Enr")->isEnabled());
        } else {
            QCOMPARE(lireOctets(natifCours()), lignes({"C:\\Tavelinx\\21", "0101", "0105", "0107", "0108", "0111"}));
            QVERIFY(!c<QPushButton>("Enr")->isEnabled());
        }
    }

    // A button of a frame that does not show, pressed all the same through
    // the accessibility layer, does nothing. The course was saved once
    // ("Sauve", then "Confirmation", which hides its frame and keeps the
    // path in it): neither "Confirmation" nor "&Abandon" of the hidden
    // "Enregistrement" acts, nor "Confirmation" of the hidden "Source des
    // vues du cours", nor the buttons of the ▼ frame while it is hidden.
    // The course file keeps its bytes and its time, a later change stays
    // unsaved, no tool opens.
    void boutonCacheSansEffet_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("changement");
        QTest::newRow("Confirmation") << "Conf" << false;
        QTest::newRow("Confirmation, un autre changement") << "Conf" << true;
        QTest::newRow("Abandon, un autre changement") << "Abandon" << true;
        QTest::newRow("Confirmation du dossier des vues") << "Command7" << true;
        QTest::newRow("Aperçu du ▼") << "Command15" << false;
        QTest::newRow("Réorg livret du ▼") << "Command23" << false;
    }
    void boutonCacheSansEffet()
    {
        QFETCH(QString, bouton);
        QFETCH(bool, changement);
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        auto* list1 = c<QListWidget>("List1");
        QVERIFY(cliquerElement(list1, "0101"));
        QTest::keyClick(list1, Qt::Key_Delete);
        QTest::mouseClick(c<QPushButton>("Enr"), Qt::LeftButton);
        QTest::mouseClick(c<QPushButton>("Conf"), Qt::LeftButton);
        const QByteArray enregistre = lignes({"C:\\Tavelinx\\21", "0105", "0107", "0108"});
        QCOMPARE(lireOctets(natifCours()), enregistre);
        QVERIFY(!c<QPushButton>("Enr")->isEnabled());
        if (changement) {
            QVERIFY(cliquerElement(list1, "0105"));
            QTest::keyClick(list1, Qt::Key_Delete);
        }
        const QDateTime autrefois(QDate(2020, 3, 1), QTime(10, 0));
        dater(natifCours(), autrefois);
        auto* b = c<QPushButton>(bouton);
        QVERIFY(!b->isVisible());
        QVERIFY(b->isEnabled());
        c<QLineEdit>("Text5")->setText("C:\\Tavelinx");
        presserParAccessibilite(b);
        VERIFIER_DIALOGUES();
        QCOMPARE(lireOctets(natifCours()), enregistre);
        QCOMPARE(QFileInfo(natifCours()).lastModified(), autrefois);
        QCOMPARE(c<QPushButton>("Enr")->isEnabled(), changement);
        const QStringList restantes = changement ? QStringList{"0107", "0108"} : QStringList{"0105", "0107", "0108"};
        QCOMPARE(textes(list1), restantes);
        QCOMPARE(f->editeur().chemin(), "C:\\Tavelinx\\21");
        QVERIFY(f->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(w == f.get() || !w->isVisible(), qPrintable(w->objectName()));
    }
};

TAVELINX_TEST_MAIN(TstRelectureCours)
#include "tst_relecture_cours.moc"
