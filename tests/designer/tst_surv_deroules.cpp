// The course-file comparison and the file search of the folder update
// tool, driven as an author would with drives C: and D: mapped to two
// temporary folders: the counts and the line-by-line check of two copies of
// a course file, the search's counts and the clearing of resume files.
#include "AttenteSignal.h"
#include "CadreRecherche.h"
#include "ControleDonnees.h"
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "ListeFichiers.h"
#include "ReglagesRegistre.h"
#include "Surv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

using namespace FichiersTest;

namespace {
// Application name under which every setting below is written, including the two folder paths that
// ouvrir stores before the window is built.
const QString app = QStringLiteral("Duzovodoridu");
// Course file name written into Tavelinx/21 on both drives; it has a space, so list lookups must
// match the full name.
const QString cours = QStringLiteral("21 MOTEUR.SQD");

// Joins byte lines, ending each one with CR LF, the last one too: {"A", "B"} gives "A\r\nB\r\n",
// six bytes, and an empty list gives an empty array.
QByteArray lignes(const QList<QByteArray>& l)
{
    QByteArray o;
    for (const QByteArray& x : l)
        o += x + "\r\n";
    return o;
}
}

// Each test gets a fresh environment in init, builds the window through ouvrir over a parent
// widget of its own, and has both removed in cleanup.
class TstSurvDeroules : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> principale;
    // A QPointer, so it turns null when the window deletes itself on close
    // (fermetureDuranteLEffacement relies on that), and the delete in cleanup then gets nullptr,
    // which does nothing.
    QPointer<Surv> s;

    // The scripted dialogue boxes: tests queue expected messages with attendreMessage, then read
    // what was shown from vues and the beep count from bips.
    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    // Finds a child of the window by object name. With no window or no such child it logs the name
    // and returns nullptr, so a wrong name shows in the log before the caller dereferences it.
    template <typename T = QWidget> T* c(const QString& nom)
    {
        T* w = s ? s->findChild<T*>(nom) : nullptr;
        if (!w)
            qWarning() << "contrôle absent :" << nom;
        return w;
    }
    // Assumes the named child is a QLabel; any other name gives a null pointer here.
    QString texte(const QString& nom) { return c<QLabel>(nom)->text(); }
    void clic(const QString& bouton) { QTest::mouseClick(c<QPushButton>(bouton), Qt::LeftButton); }
    // A click that starts a search or a clearing, and the wait for its end
    // (the walk runs off the window's thread).
    void chercher(const QString& bouton)
    {
        // The spy is built before the click so a signal that comes during the click itself is
        // still recorded.
        QSignalSpy fin(c<CadreRecherche>("Frame1"), &CadreRecherche::rechercheTerminee);
        clic(bouton);
        // Returns once the spy has the end of the walk, so the labels read next hold the final
        // counts.
        AttenteSignal::jusquA(fin);
    }

    // Opens the window on the given source and destination paths, written as drive-letter paths,
    // and returns only after it is exposed and the background comparison has dropped the busy
    // pointer.
    void ouvrir(const QString& source, const QString& destination)
    {
        // The paths go into the settings before the window exists, under CheminSurv1 for the
        // source and CheminSurv2 for the destination.
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "CheminSurv1", source);
        r.EcritReglage(app, "Chemin", "CheminSurv2", destination);
        // The parent widget is owned here; Surv gets it as its first argument and as its Qt
        // parent.
        principale = std::make_unique<QWidget>();
        s = new Surv(principale.get(), Surv::LienBase{}, principale.get());
        s->charger();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // The folders are compared in the background, under the busy pointer.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::overrideCursor() == nullptr, 30000);
    }

private Q_SLOTS:
    // Every test starts with a new environment, an empty script of dialogues and an empty
    // Tavelinx/21 folder on both drives.
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        QDir().mkpath(natifC("Tavelinx/21"));
        QDir().mkpath(natifD("Tavelinx/21"));
    }
    // The window goes first, then its parent; if the window already deleted itself, data() is
    // null.
    void cleanup()
    {
        delete s.data();
        principale.reset();
    }

    // ---- Course-file comparison ---------------------------------------------------

    void comparaison_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("destination");
        QTest::addColumn<bool>("cadre");          // the frame shows (counts differ)
        QTest::addColumn<QStringList>("comptes"); // Label9, Label10, Label11, Label12
        QTest::addColumn<QString>("message");     // after "Analyse détaillée" when the frame shows
        // Four lines, 43 bytes with their line ends. The signs count leaves out the CR LF pairs:
        // 14 + 5 + 11 + 5 gives the 35 expected below.
        const QByteArray base = lignes({"C:\\Tavelinx\\21", "V0101", "MESSAGE \xc9t\xe9", "V0102"});
        QTest::newRow("identiques") << base << base << false
                                    << QStringList{"4 Lignes.", "4 Lignes.", "35 Signes.", "35 Signes."}
                                    << "Les deux fichiers sont identiques";
        // The destination differs from the source only in letter case, and the comparison still
        // calls the two files identical.
        QTest::newRow("une entrée en autre casse")
            << base << lignes({"C:\\Tavelinx\\21", "v0101", "MESSAGE \xc9T\xc9", "V0102"}) << false
            << QStringList{"4 Lignes.", "4 Lignes.", "35 Signes.", "35 Signes."} << "Les deux fichiers sont identiques";
        // Same counts, so no frame. The verdict names V0102, the source's entry on the first line
        // that differs.
        QTest::newRow("une entrée remplacée")
            << base << lignes({"C:\\Tavelinx\\21", "V0101", "MESSAGE \xc9t\xe9", "V0103"}) << false
            << QStringList{"4 Lignes.", "4 Lignes.", "35 Signes.", "35 Signes."}
            << "Fichiers différents (au moins) à la page V0102";
        // Two more lines at the destination: 4 against 6 lines and 35 against 45 signs (35 + 5 +
        // 5). The frame shows, and the detailed verdict ends on an empty page name.
        QTest::newRow("deux entrées de plus à la destination")
            << base << base + lignes({"V0103", "V0104"}) << true
            << QStringList{"4 Lignes.", "6 Lignes.", "35 Signes.", "45 Signes."}
            << "Fichiers différents (au moins) à la page ";
        // Dropping the last CR LF leaves four lines and 35 signs, so a final line end does not
        // change the counts or the verdict.
        QTest::newRow("fin de ligne seule en moins")
            << base << base.chopped(2) << false << QStringList{"4 Lignes.", "4 Lignes.", "35 Signes.", "35 Signes."}
            << "Les deux fichiers sont identiques";
    }
    void comparaison()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, destination);
        QFETCH(bool, cadre);
        QFETCH(QStringList, comptes);
        QFETCH(QString, message);
        ecrireOctets(natifC("Tavelinx/21/") + cours, source);
        ecrireOctets(natifD("Tavelinx/21/") + cours, destination);
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        // Command8 is enabled only once both lists have the same name selected. A selection in
        // File1 alone leaves it off.
        QVERIFY(!c<QPushButton>("Command8")->isEnabled());
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), cours));
        QVERIFY(!c<QPushButton>("Command8")->isEnabled());
        QVERIFY(cliquerElement(c<ListeFichiers>("File2"), cours));
        QVERIFY(c<QPushButton>("Command8")->isEnabled());
        // F1 and F2 join the drive-letter folder and the name with a backslash, not the native
        // temporary path.
        QCOMPARE(s->F1, "C:\\Tavelinx\\21\\" + cours);
        QCOMPARE(s->F2, "D:\\Tavelinx\\21\\" + cours);
        // Without the frame, the verdict box comes straight from the Command8 click, so it has to
        // be expected before that click.
        if (!cadre)
            dialogues().attendreMessage(message);
        clic("Command8");
        QCOMPARE(c<QWidget>("Frame2")->isVisible(), cadre);
        QCOMPARE((QStringList{texte("Label9"), texte("Label10"), texte("Label11"), texte("Label12")}), comptes);
        // Label9 turns red when the line counts differ, and Label12 when the sign counts differ.
        const bool rouge = comptes[0] != comptes[1];
        QCOMPARE(c<QLabel>("Label9")->styleSheet().contains("#ff0000"), rouge);
        QCOMPARE(c<QLabel>("Label12")->styleSheet().contains("#ff0000"), comptes[2] != comptes[3]);
        // List4 gets one entry per destination line: "6 Lignes." gives 6 through its first
        // space-separated word.
        QCOMPARE(c<QListWidget>("List4")->count(), comptes[1].section(' ', 0, 0).toInt());
        QCOMPARE(texte("Label8(1)").isEmpty(), false);
        if (cadre) {
            VERIFIER_DIALOGUES();
            dialogues().attendreMessage(message);
            // With the frame, Command10 runs the detailed analysis and shows its verdict with the
            // critical icon. Command9 then hides the frame.
            clic("Command10");
            QCOMPARE(dialogues().vues.last().texte, message);
            QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Critique);
            clic("Command9");
            QVERIFY(!c<QWidget>("Frame2")->isVisible());
        } else {
            QCOMPARE(dialogues().vues.last().texte, message);
            QCOMPARE(dialogues().vues.last().titre, "Comparaison");
        }
        // Exactly one beep when the verdict says the files differ, and none when they are
        // identical.
        QCOMPARE(dialogues().bips, message.startsWith("Fichiers") ? 1 : 0);
        VERIFIER_DIALOGUES();
    }

    void comparaisonDepuisLaListe()
    {
        // Newer at the source: listed; a click sets both copies, a double
        // click compares them with the entry as title.
        ecrireOctets(natifD("Tavelinx/21/") + cours, lignes({"C:\\Tavelinx\\21", "V0101"}));
        // Dating the destination two days back makes the source copy the newer one, which is what
        // puts it in List1.
        dater(natifD("Tavelinx/21/") + cours, QDateTime::currentDateTime().addDays(-2));
        ecrireOctets(natifC("Tavelinx/21/") + cours, lignes({"C:\\Tavelinx\\21", "V0102"}));
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        auto* list1 = c<QListWidget>("List1");
        QCOMPARE(textes(list1), QStringList{cours});
        dialogues().attendreMessage("Fichiers différents (au moins) à la page V0102");
        // Mouse events for a list go to its viewport, at the centre of the item's rectangle.
        const QPoint p = list1->visualItemRect(list1->item(0)).center();
        QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, p);
        QVERIFY(c<QPushButton>("Command8")->isEnabled());
        QTest::mouseDClick(list1->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(texte("Label13"), cours);
        VERIFIER_DIALOGUES();
    }

    // The destination copy is removed after both selections: the compare says no comparison is
    // possible, with the exclamation icon, and leaves Command8 off and the frame hidden.
    void copieDisparue()
    {
        ecrireOctets(natifC("Tavelinx/21/") + cours, lignes({"C:\\Tavelinx\\21"}));
        ecrireOctets(natifD("Tavelinx/21/") + cours, lignes({"C:\\Tavelinx\\21"}));
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), cours));
        QVERIFY(cliquerElement(c<ListeFichiers>("File2"), cours));
        QVERIFY(QFile::remove(natifD("Tavelinx/21/") + cours));
        dialogues().attendreMessage("Pas de comparaison possible");
        clic("Command8");
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Exclamation);
        QVERIFY(!c<QPushButton>("Command8")->isEnabled());
        QVERIFY(!c<QWidget>("Frame2")->isVisible());
        VERIFIER_DIALOGUES();
    }

    // Names that differ never enable Command8, even when File2 is chosen first.
    void nomsDifferentsSansComparaison()
    {
        ecrireOctets(natifC("Tavelinx/21/A.SQD"), lignes({"C:\\Tavelinx\\21"}));
        ecrireOctets(natifD("Tavelinx/21/B.SQD"), lignes({"C:\\Tavelinx\\21"}));
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QVERIFY(cliquerElement(c<ListeFichiers>("File2"), "B.SQD"));
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "A.SQD"));
        QVERIFY(!c<QPushButton>("Command8")->isEnabled());
    }

    // ---- File search and history clearing ---------------------------------------------

    void recherche_data()
    {
        QTest::addColumn<QString>("motif");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("taille");
        // On D:\Tavelinx\21, "*.*" also matches Notes, which has no dot. The three files make 1024
        // + 2048 + 1024 = 4096 bytes, shown as "04  Ko".
        QTest::newRow("tout") << "*.*"
                              << " 3"
                              << "04  Ko";
        // "V*" matches V1 and V2 only: 3072 bytes, shown as "03  Ko".
        QTest::newRow("un motif") << "V*"
                                  << " 2"
                                  << "03  Ko";
        // With no match, the count and the size both read "0", with no leading space and no unit.
        QTest::newRow("rien") << "*.SQD"
                              << "0"
                              << "0";
    }
    void recherche()
    {
        QFETCH(QString, motif);
        QFETCH(QString, nombre);
        QFETCH(QString, taille);
        ecrireOctets(natifD("Tavelinx/21/V1"), QByteArray(1024, 'a'));
        ecrireOctets(natifD("Tavelinx/21/V2"), QByteArray(2048, 'b'));
        ecrireOctets(natifD("Tavelinx/21/Notes"), QByteArray(1024, 'c'));
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        auto* cadre = c<CadreRecherche>("Frame1");
        // Command3 shows the search frame and a second click hides it. Its spec starts at "*.*".
        QVERIFY(!cadre->isVisible());
        clic("Command3");
        QVERIFY(cadre->isVisible());
        QCOMPARE(c<QLineEdit>("txtSearchSpec")->text(), "*.*");
        c<QLineEdit>("txtSearchSpec")->setText(motif);
        chercher("cmdSearch");
        QCOMPARE(texte("lblCount"), nombre);
        QCOMPARE(texte("Label5"), taille);
        QCOMPARE(texte("Label6"), "");
        clic("Command3");
        QVERIFY(!cadre->isVisible());
        VERIFIER_DIALOGUES();
    }

    // Command2 clears every file named exactly Last.txt under the destination tree, at any depth.
    // LAST.TXT in another case, other files and the source drive's Last.txt stay as they were.
    void effaceHistorique()
    {
        // The loop variable is a copy, built from each string literal in turn.
        for (const QString d : {"Tavelinx/21", "Tavelinx/22", "Tavelinx/22/B", "Tavelinx/24"})
            QDir().mkpath(natifD(d));
        ecrireOctets(natifD("Tavelinx/21/Last.txt"), "1");
        ecrireOctets(natifD("Tavelinx/22/B/Last.txt"), "2");
        ecrireOctets(natifD("Tavelinx/24/Last.txt"), "3");
        ecrireOctets(natifD("Tavelinx/22/LAST.TXT"), "4");
        ecrireOctets(natifD("Tavelinx/22/V1"), "5");
        ecrireOctets(natifC("Tavelinx/Last.txt"), "ailleurs");
        ouvrir("C:\\Tavelinx", "D:\\Tavelinx");
        clic("Command3");
        c<QLineEdit>("txtSearchSpec")->setText("V*");
        chercher("Command2");
        // The clearing sets the count label too, and the spec typed before it stays in the field.
        QCOMPARE(texte("lblCount"), " 4");
        QVERIFY(!QFileInfo::exists(natifD("Tavelinx/21/Last.txt")));
        QVERIFY(!QFileInfo::exists(natifD("Tavelinx/22/B/Last.txt")));
        QVERIFY(!QFileInfo::exists(natifD("Tavelinx/24/Last.txt")));
        QCOMPARE(lireOctets(natifD("Tavelinx/22/LAST.TXT")), "4");
        QCOMPARE(lireOctets(natifD("Tavelinx/22/V1")), "5");
        QCOMPARE(lireOctets(natifC("Tavelinx/Last.txt")), "ailleurs");
        QCOMPARE(c<QLineEdit>("txtSearchSpec")->text(), "V*");
        VERIFIER_DIALOGUES();
    }

    void fermetureDuranteLEffacement()
    {
        for (const QString d : {"Tavelinx/21", "Tavelinx/22"})
            QDir().mkpath(natifD(d));
        ecrireOctets(natifD("Tavelinx/21/Last.txt"), "1");
        ecrireOctets(natifD("Tavelinx/22/Last.txt"), "2");
        ouvrir("C:\\Tavelinx", "D:\\Tavelinx");
        clic("Command3");
        // The close comes at the walk's first folder: the walk stops there,
        // deletes nothing, and the window closes after it.
        QTimer::singleShot(0, s, [this] { s->close(); });
        clic("Command2");
        // Closing deletes the window, so the QPointer turns null while the parent widget stays
        // shown.
        QTRY_VERIFY(s.isNull());
        QVERIFY(principale->isVisible());
        QCOMPARE(lireOctets(natifD("Tavelinx/21/Last.txt")), "1");
        QCOMPARE(lireOctets(natifD("Tavelinx/22/Last.txt")), "2");
        VERIFIER_DIALOGUES();
    }

    // Command7 swaps the two folders, so C: becomes the destination, but the first search still
    // counts the single file on D:.
    void rechercheSuitLaDestinationPasLInversion()
    {
        QDir().mkpath(natifC("Tavelinx/21/S"));
        ecrireOctets(natifC("Tavelinx/21/S/V1"), "1");
        ecrireOctets(natifC("Tavelinx/21/V2"), "2");
        ecrireOctets(natifD("Tavelinx/21/V3"), "3");
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        clic("Command7"); // the destination is C: now; the search stays on D:
        clic("Command3");
        chercher("cmdSearch");
        QCOMPARE(texte("lblCount"), " 1");
        // The clearing walks the destination of the moment.
        chercher("Command2");
        // The clearing walks C:, and nothing there is named Last.txt.
        QCOMPARE(texte("lblCount"), "0");
        c<QLineEdit>("txtSearchSpec")->setText("*.*");
        chercher("Command2");
        chercher("cmdSearch");
        // After a clearing has walked C:, the search counts its two files, S/V1 included, so the
        // search follows the destination from then on.
        QCOMPARE(texte("lblCount"), " 2");
        VERIFIER_DIALOGUES();
    }
};

TAVELINX_TEST_MAIN(TstSurvDeroules)
#include "tst_surv_deroules.moc"
