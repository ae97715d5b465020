// The text database maintenance window driven as the author drives it,
// against real text database files: the tables and their counts, deletion,
// the protected owner code, a new base, compaction in place, and the
// import of tables from another base.
#include "AppelsPieges.h"
#include "BD.h"
#include "BaseTexte.h"
#include "CompactageBase.h"
#include "ControleDonnees.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EntretienTables.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "FabriqueBaseTexte.h"
#include "FichierTravail.h"
#include "FichiersTest.h"
#include "FilsActifs.h"
#include "Horloge.h"
#include "LimiteTailleFichier.h"
#include "LitAppNom.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "TemporairePrive.h"
#include "Twips.h"
#include "TypeLecteur.h"
#include "VerrouBase.h"

#include <atomic>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

using namespace FichiersTest;
using FabriqueBaseTexte::Ligne;
using FabriqueBaseTexte::Table;

namespace {
// Application name under which the settings and the private temporary folder are kept; the
// settings written in init and read by the protection and start tests all go under it.
const QString app = QStringLiteral("Duzovodoridu");
// Path as the application stores it in its "Chemin/BD" setting and as Label1 shows it; natifSQD
// names the same file on the machine running the test.
const QString baseSQD = QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
// Stamp written into the MAJ table of each base built with it; the compaction test reads it back
// to show the stamp survives unchanged.
const QString ancienTampon = QStringLiteral("01/02/2025 à 10:00:00");

// Native path of the base named by baseSQD; every direct read, write or hash of the active base
// goes through it.
QString natifSQD()
{
    return natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb");
}

// Builds n rows whose entry is the prefix plus the number padded to at least two digits:
// rangees(3) gives V01/"texte 1", V02/"texte 2", V03/"texte 3", and rangees(3000) ends with V3000,
// since the width is only a minimum.
QList<Ligne> rangees(int n, const QString& prefixe = QStringLiteral("V"))
{
    QList<Ligne> l;
    for (int i = 1; i <= n; ++i)
        l.append({QStringLiteral("%1%2").arg(prefixe).arg(i, 2, 10, QChar(u'0')),
                  QStringLiteral("texte %1").arg(i)});
    return l;
}

// SHA-256 of the whole file, so a comparison of two prints shows that not one byte changed, not
// just that the rows are the same.
QByteArray empreinte(const QString& natif)
{
    return QCryptographicHash::hash(lireOctets(natif), QCryptographicHash::Sha256);
}

// Rows in insertion order (rowid), so the comparisons below also check where merged or appended
// rows land, not only which rows exist.
QStringList lignesDe(const QString& natif, const QString& table)
{
    return FabriqueBaseTexte::requete(natif,
                                      QStringLiteral("SELECT Rpage, Texte FROM \"%1\" ORDER BY rowid").arg(table));
}

// Every table the engine's catalog lists, sorted by name, including the engine's own such as
// sqlite_stat1, which the window lists only on request.
QStringList tablesDe(const QString& natif)
{
    return FabriqueBaseTexte::requete(natif, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
}
}

// Each test starts from the base init builds (tables 21 with three rows, 24 empty, plus MAJ) and
// drives the maintenance window held in bd, read back through child widgets found by object name.
class TstBasesTexte : public EssaiConcepteur {
    Q_OBJECT

    std::unique_ptr<BD> bd;

    // The window as Command20 shows it, but without its own event loop, so
    // that the test drives it.
    void ouvrirBD()
    {
        // Starts the designer only when nothing has started it yet, so tests that call demarrer
        // themselves first are not started twice.
        if (!f)
            demarrer();
        // The lambda captures the main window as a raw pointer and lets the window call
        // MarqueBaseProtegee on it; bd must therefore go before the main window does, which
        // cleanup ensures by resetting bd before nettoyerConcepteur.
        bd = std::make_unique<BD>(f.get(), f->Data1(), [w = f.get()] { w->MarqueBaseProtegee(); });
        bd->show();
        // Waits until the window is exposed, so that clicks and the positions checked in twips act
        // on a window that has really been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(bd.get()));
    }
    template <typename T = QWidget>
    T* c(const QString& nom) { return controle<T>(bd.get(), nom); }
    void clic(const QString& nom) { QTest::mouseClick(c<QAbstractButton>(nom), Qt::LeftButton); }

    // The rows shown: "name=count", in order.
    QStringList montrees()
    {
        // Walks LTab(1), LTab(2), … and stops at the first index with no label; rows that exist
        // but are hidden are skipped, so only what the author sees is reported, e.g. {"21=3",
        // "24=0", "MAJ=1"} for init's base.
        QStringList l;
        for (int i = 1;; ++i) {
            auto* nom = bd->findChild<QLabel*>(QStringLiteral("LTab(%1)").arg(i));
            if (!nom)
                break;
            if (nom->isVisible())
                l << nom->text() + u'=' + c<QLabel>(QStringLiteral("LNomb(%1)").arg(i))->text();
        }
        return l;
    }
    // Returns the first visible row whose name label reads the given table, either its name label
    // or, with nombre, the count label beside it; nullptr once the labels run out.
    QLabel* ligneNommee(const QString& table, bool nombre = false)
    {
        for (int i = 1;; ++i) {
            auto* nom = bd->findChild<QLabel*>(QStringLiteral("LTab(%1)").arg(i));
            if (!nom)
                return nullptr;
            if (nom->text() == table && nom->isVisible())
                return nombre ? c<QLabel>(QStringLiteral("LNomb(%1)").arg(i)) : nom;
        }
    }
    void doubleClic(QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton); }
    // A double click on a row of a list, as a mouse gives it: a press and a
    // release, then the double click.
    void doubleClicListe(const QString& liste, const QString& texte)
    {
        // The row is found by its exact text so that names such as "25" and "125" cannot be
        // confused.
        auto* l = c<QListWidget>(liste);
        const QList<QListWidgetItem*> trouves = l->findItems(texte, Qt::MatchExactly);
        QVERIFY2(!trouves.isEmpty(), qPrintable(texte));
        const QPoint p = l->visualItemRect(trouves.first()).center();
        // The single click first selects the row, as a real mouse does before the second click
        // that Qt turns into a double click.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
        // Waiting past the double-click interval keeps the next click of the test from being
        // joined with this one into a new double click.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        // With attendreImport set, returns only once the import job has finished (its stop button
        // hidden), up to a minute; importEnTache clears it to look at the job while it runs.
        if (attendreImport)
            QTRY_VERIFY_WITH_TIMEOUT(!importEnCours(), 60000);
    }
    // The import job runs: its stop button shows.
    bool importEnCours() { return c<QPushButton>("ArreterImport")->isVisible(); }
    // Cleared only by importEnTache, which must inspect the job while it is still running, then
    // set back for its second import.
    bool attendreImport = true;

private Q_SLOTS:
    void initTestCase() { installerAffichage(); }
    void cleanupTestCase() { retirerAffichage(); }

    // Each test gets a fresh designer, a drive reported as fixed, an empty application name, a
    // base with tables 21 (three rows) and 24 (empty) plus the MAJ stamp table, and settings that
    // point the program at that base.
    void init()
    {
        preparerConcepteur();
        TypeLecteur::fixer(TypeLecteur::Type::Fixe);
        sAppNom().clear();
        // A file beside the programs folder that the designer reads at start; its bytes are
        // written as given and not interpreted here.
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\nV01\r\n");
        QVERIFY(FabriqueBaseTexte::creer(natifSQD(), {{"21", rangees(3)}, {"24", {}}}, ancienTampon));
        ReglagesRegistre& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        r.EcritReglage(app, "Chemin", "BD", baseSQD);
    }
    // A compaction still running when the window is destroyed is not waited for, so cleanup first
    // waits for it to end; the drive type is then released and every scripted dialog must have
    // been seen.
    void cleanup()
    {
        if (bd) {
            QTRY_VERIFY(!bd->compactageEnCours());
            bd.reset();
        }
        nettoyerConcepteur();
        TypeLecteur::fixer(std::nullopt);
        VERIFIER_DIALOGUES();
    }

    // ---- Tables and counts ------------------------------------------------

    void tablesEtTotal()
    {
        // The engine's own statistics table, which only "see all" shows.
        QVERIFY(FabriqueBaseTexte::requete(natifSQD(), "ANALYZE").isEmpty());
        // The ANALYZE above creates sqlite_stat1 before the window opens, so the first listing
        // could include it but must not.
        ouvrirBD();
        QCOMPARE(c<QLabel>("Label1")->text(), baseSQD);
        QCOMPARE(c<QPushButton>("Command4")->text(), "Compacter la base TextSQD.mdb");
        // Counts are rows per table, so the total below is 3 + 0 + 1 = 4.
        QCOMPARE(montrees(), (QStringList{"21=3", "24=0", "MAJ=1"}));
        QCOMPARE(c<QLabel>("Label2")->text(), "Total = 4");
        // An empty table's count is red, the others white.
        QCOMPARE(ligneNommee("24", true)->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(ligneNommee("21", true)->palette().color(QPalette::Window), QColor(Qt::white));
        // The total stands under the last count shown.
        QCOMPARE(c<QLabel>("Label2")->y(), ligneNommee("MAJ", true)->y() + Twips::versPixels(300));
        QCOMPARE(textes(c<QListWidget>("List2")), (QStringList{"21", "24", "MAJ"}));

        // The first refresh lists the same; the next ones every table, the
        // engine's own in yellow, which a double click does not delete.
        clic("Command2");
        // Command2 toggles between chapter tables and every table: the first click leaves the list
        // as it was, the second adds sqlite_stat1 after the others.
        QCOMPARE(montrees(), (QStringList{"21=3", "24=0", "MAJ=1"}));
        clic("Command2");
        const QStringList toutes = montrees();
        QCOMPARE(toutes.size(), 4);
        QVERIFY2(toutes.last().startsWith("sqlite_stat1="), qPrintable(toutes.join(' ')));
        QLabel* moteur = ligneNommee("sqlite_stat1");
        QCOMPARE(moteur->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(ligneNommee("21")->palette().color(QPalette::Window), QColor(Qt::white));
        // The beep count is read before the double click so that exactly one beep is credited to
        // it, and the engine's table must still exist afterwards.
        const int bips = dialogues().bips;
        doubleClic(moteur);
        QCOMPARE(dialogues().bips, bips + 1);
        QVERIFY(tablesDe(natifSQD()).contains("sqlite_stat1"));
    }

    void suppression_data()
    {
        // An empty table is deleted after one question; a table with rows asks a second one
        // quoting its row count; a "Non" at either question keeps the table; MAJ, with one row,
        // asks both.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("reponses"); // to the questions, in order
        QTest::addColumn<bool>("supprimee");
        QTest::newRow("vide, oui") << "24" << QStringList{"Oui"} << true;
        QTest::newRow("vide, non") << "24" << QStringList{"Non"} << false;
        QTest::newRow("pleine, oui oui") << "21" << QStringList{"Oui", "Oui"} << true;
        QTest::newRow("pleine, oui non") << "21" << QStringList{"Oui", "Non"} << false;
        QTest::newRow("pleine, non") << "21" << QStringList{"Non"} << false;
        QTest::newRow("MAJ") << "MAJ" << QStringList{"Oui", "Oui"} << true;
    }
    void suppression()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, reponses);
        QFETCH(bool, supprimee);
        // Twelve rows in table 21 make the second question quote 12; MAJ always holds its one
        // stamp row, hence 1 for it.
        QVERIFY(FabriqueBaseTexte::creer(natifSQD(), {{"21", rangees(12)}, {"24", {}}}, ancienTampon));
        ouvrirBD();
        const QStringList avant = montrees();
        const QStringList questions{QStringLiteral("Voulez-vous SUPPRIMER la table ") + table,
                                    QStringLiteral("Cette base contient %1 enregistrements... Voulez vous toujours "
                                                   "effacer les informations du chapitre ''%2'' ???")
                                        .arg(table == "21" ? 12 : 1)
                                        .arg(table)};
        // The answers are queued before the double click because the questions are modal boxes
        // raised during the click itself, in this order.
        for (int i = 0; i < reponses.size(); ++i)
            dialogues().attendreMessage(questions[i], reponses[i] == "Oui" ? Dialogues::Reponse::Oui
                                                                            : Dialogues::Reponse::Non);
        // A double click on the count label, not the name, is what starts the deletion here.
        doubleClic(ligneNommee(table, true));
        VERIFIER_DIALOGUES();
        // The first box seen, the "SUPPRIMER" question, must carry this title.
        QCOMPARE(dialogues().vues.first().titre, "Attention irrémédiable");
        QCOMPARE(tablesDe(natifSQD()).contains(table), !supprimee);
        QStringList attendues = avant;
        // Only the deleted table's row leaves the listing; the others keep their order and counts.
        if (supprimee)
            attendues.removeIf([&](const QString& l) { return l.startsWith(table + u'='); });
        QCOMPARE(montrees(), attendues);
        // The main window's base is open again on the same file.
        QVERIFY(f->Data1().ouverte());
    }

    void suppressionDUneTableOccupee()
    {
        ouvrirBD();
        // Another program in the middle of a write keeps the base busy.
        QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre");
        autre.setDatabaseName(natifSQD());
        QVERIFY(autre.open());
        QVERIFY(QSqlQuery(autre).exec("BEGIN EXCLUSIVE"));
        dialogues().attendreMessage("Voulez-vous SUPPRIMER la table 21", Dialogues::Reponse::Oui);
        dialogues().attendreMessage("Cette base contient 3", Dialogues::Reponse::Oui);
        dialogues().attendreMessage("utilisée par un autre programme");
        // Tried a bounded number of times, then given up: the click returns,
        // the base still held, having told the author.
        doubleClic(ligneNommee("21"));
        VERIFIER_DIALOGUES();
        // Released after the double click: the window must have given up on its own, with the
        // table and the listing unchanged.
        QVERIFY(QSqlQuery(autre).exec("ROLLBACK"));
        autre.close();
        // The handle is emptied before removeDatabase, as Qt requires when no QSqlDatabase may
        // still refer to the connection being removed.
        autre = QSqlDatabase();
        QSqlDatabase::removeDatabase("autre");
        QVERIFY(tablesDe(natifSQD()).contains("21"));
        QCOMPARE(montrees(), (QStringList{"21=3", "24=0", "MAJ=1"}));
    }

    void quaranteCinqTables()
    {
        QList<Table> tables;
        // Tables 101 to 144 with one row each, plus MAJ, make 45 rows and a total of 44 × 1 + 1 =
        // 45.
        for (int i = 1; i <= 44; ++i)
            tables.append({QStringLiteral("%1").arg(i + 100), rangees(1)});
        QVERIFY(FabriqueBaseTexte::creer(natifSQD(), tables, ancienTampon));
        ouvrirBD();
        QCOMPARE(montrees().size(), 45);
        const auto nom = [&](int i) { return c<QLabel>(QStringLiteral("LTab(%1)").arg(i)); };
        const auto nombre = [&](int i) { return c<QLabel>(QStringLiteral("LNomb(%1)").arg(i)); };
        // Rows of the first column sit 210 twips apart from 945, so row 39 is at 945 + 38 × 210 =
        // 8925 twips.
        QCOMPARE(nom(1)->pos(), Twips::versPixels(QPoint(480, 945)));
        QCOMPARE(nombre(1)->pos(), Twips::versPixels(QPoint(1725, 945)));
        QCOMPARE(nom(39)->pos(), Twips::versPixels(QPoint(480, 945 + 38 * 210)));
        // The 40th at the top of the second column, level with the headings.
        QCOMPARE(nom(40)->pos(), Twips::versPixels(QPoint(4230, 735)));
        QCOMPARE(nombre(40)->pos(), Twips::versPixels(QPoint(5475, 750)));
        // The 41st row starts level with the first, so the second column repeats the first one's
        // rows.
        QCOMPARE(nom(41)->y(), nom(1)->y());
        QCOMPARE(nom(41)->x(), Twips::versPixels(4230));
        QCOMPARE(c<QLabel>("Label2")->text(), "Total = 45");
    }

    void sansBaseActive()
    {
        // With no base setting there is nothing to list, and the total falls to zero rather than
        // failing.
        ReglagesRegistre::courant().EffaceReglages(app, "Chemin", "BD");
        ouvrirBD();
        QCOMPARE(montrees(), QStringList());
        QCOMPARE(c<QLabel>("Label2")->text(), "Total = 0");
    }

    // ---- The protected code -----------------------------------------------

    void protection_data()
    {
        // Typed text, expected box, and the state afterwards: lower case is taken as upper case;
        // another code is refused with a box; an empty code and a two-letter code raise no box and
        // store nothing, though the box stays ticked for the latter.
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("message");  // expected box, "" for none
        QTest::addColumn<bool>("coche");       // the box afterwards
        QTest::addColumn<QString>("tpro");     // the code box afterwards
        QTest::addColumn<QString>("stocke");   // Secu/Code afterwards ("-" absent)
        QTest::addColumn<bool>("gras");
        QTest::newRow("le code actif en minuscules") << "sqd" << "Ok, votre base de donnée est ''sécurisée''" << true
                                                     << "SQD" << "SQD" << true;
        QTest::newRow("un autre code") << "abc"
                                       << "Vous ne pouvez sécuriser que la base de donnée active (Dont le code trois "
                                          "lettre est SQD)"
                                       << false << "" << "-" << false;
        QTest::newRow("vide") << "" << "" << false << "" << "-" << false;
        QTest::newRow("deux lettres") << "sq" << "" << true << "SQ" << "-" << false;
    }
    void protection()
    {
        QFETCH(QString, tape);
        QFETCH(QString, message);
        QFETCH(bool, coche);
        QFETCH(QString, tpro);
        QFETCH(QString, stocke);
        QFETCH(bool, gras);
        ouvrirBD();
        // Without a protected code the active base's code is offered.
        QCOMPARE(c<QLineEdit>("TPro")->text(), "SQD");
        QVERIFY(!c<QCheckBox>("Check1")->isChecked());
        // The field starts filled with the active code, so it is emptied before the typed text
        // replaces it.
        c<QLineEdit>("TPro")->clear();
        QTest::keyClicks(c<QLineEdit>("TPro"), tape);
        if (!message.isEmpty())
            dialogues().attendreMessage(message);
        // A mouse click, since protectionRetireeEtRelue shows that the keyboard does not run the
        // action.
        QTest::mouseClick(c<QCheckBox>("Check1"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        QCOMPARE(c<QCheckBox>("Check1")->isChecked(), coche);
        QCOMPARE(c<QLineEdit>("TPro")->text(), tpro);
        // The default "-" tells an absent setting from one stored as an empty string.
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Secu", "Code", "-"), stocke);
        // The main window's Command17 turns bold exactly when a code is stored.
        QCOMPARE(f->findChild<QPushButton*>("Command17")->font().bold(), gras);
    }

    void protectionRetireeEtRelue()
    {
        // With a code already stored, the window opens on it with the box ticked and the main
        // window's button bold.
        ReglagesRegistre::courant().EcritReglage(app, "Secu", "Code", "SQD");
        ouvrirBD();
        QCOMPARE(c<QLineEdit>("TPro")->text(), "SQD");
        QVERIFY(c<QCheckBox>("Check1")->isChecked());
        QVERIFY(f->findChild<QPushButton*>("Command17")->font().bold());
        // The keyboard runs nothing.
        c<QCheckBox>("Check1")->setFocus();
        QTest::keyClick(c<QCheckBox>("Check1"), Qt::Key_Space);
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Secu", "Code"), "SQD");
        // After two presses of Space the setting and the tick are both as before.
        QTest::keyClick(c<QCheckBox>("Check1"), Qt::Key_Space);
        QVERIFY(c<QCheckBox>("Check1")->isChecked());
        dialogues().attendreMessage("Votre base de donnée n'est plus ''sécurisée''");
        QTest::mouseClick(c<QCheckBox>("Check1"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Critique);
        // Removal stores an empty string rather than deleting the setting, so the "-" default is
        // not returned.
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Secu", "Code", "-"), "");
        QCOMPARE(c<QLineEdit>("TPro")->text(), "");
        QVERIFY(!f->findChild<QPushButton*>("Command17")->font().bold());
    }

    // ---- New base -----------------------------------------------------------

    void nouvelleBase_data()
    {
        // "!" cancels the input box; each answer's box (if any) comes before the next question;
        // the created file's name is the code in upper case, e.g. "abc" gives TextABC.mdb.
        QTest::addColumn<QStringList>("reponses"); // "!" cancels
        QTest::addColumn<QStringList>("messages"); // after each answer, "" for none
        QTest::addColumn<QString>("creee");        // file name, "" for none
        QTest::newRow("minuscules") << QStringList{"abc"} << QStringList{""} << "TextABC.mdb";
        QTest::newRow("annuler") << QStringList{"!"} << QStringList{""} << "";
        QTest::newRow("vide puis bon") << QStringList{"", "xyz"}
                                       << QStringList{"Un code trois lettres comporte trois lettres", ""}
                                       << "TextXYZ.mdb";
        QTest::newRow("deux lettres puis annuler")
            << QStringList{"ab", "!"} << QStringList{"Un code trois lettres comporte trois lettres", ""} << "";
        // A hyphen is accepted as one of the three letters, while dots, '?' and '/' are refused
        // and asked again.
        QTest::newRow("tiret") << QStringList{"a-b"} << QStringList{""} << "TextA-B.mdb";
        QTest::newRow("deux points puis annuler")
            << QStringList{"..b", "!"} << QStringList{"Un code trois lettres comporte trois lettres", ""} << "";
        QTest::newRow("joker puis annuler")
            << QStringList{"a?b", "!"} << QStringList{"Un code trois lettres comporte trois lettres", ""} << "";
        QTest::newRow("barre puis annuler")
            << QStringList{"a/b", "!"} << QStringList{"Un code trois lettres comporte trois lettres", ""} << "";
        // "Sqd" matches the existing TextSQD.mdb whatever the case, and is refused rather than
        // overwriting it.
        QTest::newRow("existante puis annuler")
            << QStringList{"Sqd", "!"}
            << QStringList{"Cette base existe, je ne veux pas la supprimer, recommencez avec un autre nom", ""} << "";
    }
    void nouvelleBase()
    {
        QFETCH(QStringList, reponses);
        QFETCH(QStringList, messages);
        QFETCH(QString, creee);
        ouvrirBD();
        const QString dossier = natifC("Tavelinx/Vuzaz/Programmes");
        const QByteArray avant = empreinte(natifSQD());
        // Each input box is scripted with the box that must follow it, in the order the window
        // asks.
        for (int i = 0; i < reponses.size(); ++i) {
            dialogues().attendreSaisie("Entrez votre code trois lettres",
                                       reponses[i] == "!" ? std::nullopt : std::optional<QString>(reponses[i]));
            if (!messages[i].isEmpty())
                dialogues().attendreMessage(messages[i]);
        }
        clic("Command3");
        VERIFIER_DIALOGUES();
        // The programs folder must then hold TextSQD.mdb plus the created file, and nothing else
        // with that extension.
        QStringList attendus{"TextSQD.mdb"};
        if (!creee.isEmpty())
            attendus << creee;
        attendus.sort();
        QStringList presents = QDir(dossier).entryList({"*.mdb"}, QDir::Files);
        presents.sort();
        QCOMPARE(presents, attendus);
        // Creating a base must not touch a byte of the active one.
        QCOMPARE(empreinte(natifSQD()), avant);
        if (!creee.isEmpty()) {
            // Empty, and a base the designer can work in.
            BaseTexte nouvelle;
            QVERIFY(nouvelle.ouvrir(dossier + u'/' + creee));
            QCOMPARE(nouvelle.tables()->size(), 0);
        }
        // The active base stays the active one.
        QCOMPARE(f->Data1().nomBase(), baseSQD);
    }

    // ---- Compaction -----------------------------------------------------------

    // The compacted copy is made in the private folder; from another file
    // system it cannot be renamed into place, and goes through a checked
    // copy beside the base.
    void compactage_data()
    {
        // The second row exists only where /dev/shm can be written, where it serves as another
        // file system for the private folder.
        QTest::addColumn<bool>("autreSysteme");
        QTest::newRow("même système de fichiers") << false;
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            QTest::newRow("autre système de fichiers") << true;
    }
    void compactage()
    {
        QFETCH(bool, autreSysteme);
        // XDG_CACHE_HOME is moved into /dev/shm for the second row only; the guard puts back the
        // value read before, even when a QVERIFY returns early.
        const QByteArray cacheAvant = qgetenv("XDG_CACHE_HOME");
        QTemporaryDir ailleurs(QStringLiteral("/dev/shm/tavelinx-XXXXXX"));
        if (autreSysteme)
            qputenv("XDG_CACHE_HOME", QFile::encodeName(ailleurs.path()));
        const auto remettre = qScopeGuard([&] { qputenv("XDG_CACHE_HOME", cacheAvant); });
        QList<Ligne> beaucoup;
        // 300 rows of 2000 characters, of which the DELETE keeps the first five, leave the file
        // mostly free pages, so the compacted file must end under a quarter of its old size.
        for (int i = 0; i < 300; ++i)
            beaucoup.append({QStringLiteral("V%1").arg(i), QString(2000, u'x')});
        QVERIFY(FabriqueBaseTexte::creer(natifSQD(), {{"21", beaucoup}, {"24", rangees(2)}}, ancienTampon));
        QVERIFY(FabriqueBaseTexte::requete(natifSQD(), "DELETE FROM \"21\" WHERE rowid > 5").isEmpty());
        // Unusual rights are set so that the compacted file can be shown to keep them.
        QFile::setPermissions(natifSQD(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        const QStringList avant21 = lignesDe(natifSQD(), "21");
        const QStringList avant24 = lignesDe(natifSQD(), "24");
        const qint64 taille = QFileInfo(natifSQD()).size();
        ouvrirBD();
        QVERIFY(f->Data1().ouverte());
        clic("Command4");
        // While it runs, Label1 shows progress in place of the base's path, and takes the path
        // back at the end.
        QCOMPARE(c<QLabel>("Label1")->text(), "Compactage en cours...");
        QTRY_VERIFY_WITH_TIMEOUT(!bd->compactageEnCours(), 30000);
        VERIFIER_DIALOGUES();
        QCOMPARE(c<QLabel>("Label1")->text(), baseSQD);
        QVERIFY(QFileInfo(natifSQD()).size() < taille / 4);
        QCOMPARE(lignesDe(natifSQD(), "21"), avant21);
        QCOMPARE(lignesDe(natifSQD(), "24"), avant24);
        // The MAJ stamp stays as written, so compacting does not count as a change to the base.
        QCOMPARE(FabriqueBaseTexte::requete(natifSQD(), "SELECT MAJ FROM MAJ"), QStringList{ancienTampon});
        const auto droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(QFileInfo(natifSQD()).permissions() & droits,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        // Nothing left beside the base nor in the private folder; the main
        // window has its base open again.
        QCOMPARE(QDir(natifC("Tavelinx/Vuzaz/Programmes")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"TextSQD.ldb", "TextSQD.mdb"}));
        QCOMPARE(QDir(TemporairePrive::dossier("Duzovodoridu"))
                     .entryList({"compactage-*"}, QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(f->Data1().ouverte());
        // No override cursor remains once the compaction is over.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void compactageRefuse_data()
    {
        // Each case keeps the base from being compacted in its own way; the refusal box must add
        // its own reason.
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison"); // what the message adds
        QTest::newRow("tenue par un autre programme") << "tenue"
                                                      << "utilisée par un autre programme";
        QTest::newRow("lecture seule") << "lectureseule"
                                       << "en lecture seule";
        QTest::newRow("ouverte comme source d'import") << "source"
                                                       << "utilisée par un autre programme";
        QTest::newRow("disque plein") << "plein"
                                      << "Compactage impossible";
        QTest::newRow("verrou impossible à créer") << "verrou"
                                                   << "ne peut pas être modifié";
    }
    void compactageRefuse()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        std::optional<LimiteTailleFichier> limite;
        // 100 rows of 2000 characters make a file larger than the 64 KiB limit applied after the
        // window opens, so the compacted copy cannot be written.
        if (cas == "plein") {
            QList<Ligne> beaucoup;
            for (int i = 0; i < 100; ++i)
                beaucoup.append({QStringLiteral("V%1").arg(i), QString(2000, u'x')});
            QVERIFY(FabriqueBaseTexte::creer(natifSQD(), {{"21", beaucoup}}, ancienTampon));
        } else if (cas == "verrou") {
            // The lock file's name is taken by a folder.
            QVERIFY(QDir().mkpath(natifC("Tavelinx/Vuzaz/Programmes/TextSQD.ldb")));
        }
        ouvrirBD();
        // Applied only after the window has opened the base, so the limit catches the compaction
        // and not the opening; it is lifted once the compaction ends.
        if (cas == "plein")
            limite.emplace(64 * 1024); // the disk is "full" past 64 KiB

        std::unique_ptr<BaseTexte> console;
        if (cas == "tenue") {
            console = std::make_unique<BaseTexte>();
            // A second BaseTexte holding the file open, even read-only, counts as another program
            // using it.
            QVERIFY(console->ouvrir(natifSQD(), BaseTexte::Acces::LectureSeule));
        } else if (cas == "lectureseule") {
            QFile::setPermissions(natifSQD(), QFileDevice::ReadOwner | QFileDevice::ReadUser);
        } else if (cas == "source") {
            dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifSQD());
            clic("Command6");
            // Leaving the import frame does not let go of the source: as sourceIntacte shows, its
            // lock stays until the window is destroyed, so the compaction still finds the base in
            // use.
            clic("Command7");
        }
        const QByteArray avant = empreinte(natifSQD());
        dialogues().attendreMessage("Compactage non complètement terminé, veuillez recommencer");
        clic("Command4");
        QTRY_VERIFY_WITH_TIMEOUT(!bd->compactageEnCours(), 30000);
        limite.reset();
        VERIFIER_DIALOGUES();
        // The reason must appear in the same box as the common message, the last one seen.
        QCOMPARE(dialogues().vues.last().titre, "Première trame");
        QVERIFY2(dialogues().vues.last().texte.contains(raison), qPrintable(dialogues().vues.last().texte));
        QCOMPARE(temporairesRestants({"compactage-*"}), QStringList());
        // The base must be byte for byte as before, with no compaction work file left behind.
        QCOMPARE(empreinte(natifSQD()), avant);
        QCOMPARE(c<QLabel>("Label1")->text(), baseSQD);
        QVERIFY(f->Data1().ouverte());
        // Gives write back to the owner, which the read-only row had taken away.
        QFile::setPermissions(natifSQD(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // What a killed compaction left is removed by the next compaction or by
    // the designer's start; what a live one holds stays. The start also
    // forgets the FTP password left in clear.
    void restesDeCompactage_data()
    {
        // Leftovers are cleaned either by the next compaction (the designer already started) or by
        // the designer's start itself (started only after they exist).
        QTest::addColumn<bool>("auDemarrage");
        QTest::newRow("au compactage suivant") << false;
        QTest::newRow("au démarrage du concepteur") << true;
    }
    void restesDeCompactage()
    {
        QFETCH(bool, auDemarrage);
        if (!auDemarrage)
            demarrer();
        QProcess tue;
        // The helper creates a compaction work file with its lock under the application's name,
        // prints the work file's path, then waits to be killed.
        tue.start(QStringLiteral(TAVELINX_BIN_DIR "/travail_interrompu"), {"Duzovodoridu", "compactage-"});
        // Reading its first line means the helper has made its files before it is killed.
        QVERIFY(tue.waitForReadyRead(30000));
        const QString mort = QString::fromLocal8Bit(tue.readLine()).trimmed();
        // Killed, it cannot remove its own files: they stand for a compaction that died.
        tue.kill();
        QVERIFY(tue.waitForFinished(30000));
        QVERIFY(QFileInfo::exists(mort));
        QVERIFY(QFileInfo::exists(mort + ".verrou"));
        // A work file this test still holds stands for a live compaction, which must survive the
        // cleanup.
        const FichierTravail vivant(QStringLiteral("Duzovodoridu"), QStringLiteral("compactage-"));
        QVERIFY(!vivant.chemin().isEmpty());
        // A hidden partial copy beside the base, in the form of the checked copy that a compaction
        // across file systems writes.
        const QString aCote = natifC("Tavelinx/Vuzaz/Programmes/.TextSQD.mdb.Ab12Cd");
        ecrireOctets(aCote, "copie partielle");
        if (auDemarrage) {
            // The last typed FTP password an older version left in clear goes too.
            ReglagesRegistre::courant().EcritReglage(app, "data", "txtMDP", "ancien-secret");
            demarrer();
            // The default "<absent>" shows that the setting is gone, not just emptied.
            QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "data", "txtMDP", "<absent>"), "<absent>");
        } else {
            ouvrirBD();
            clic("Command4");
            QTRY_VERIFY_WITH_TIMEOUT(!bd->compactageEnCours(), 30000);
        }
        VERIFIER_DIALOGUES();
        QVERIFY(!QFileInfo::exists(mort));
        QVERIFY(!QFileInfo::exists(mort + ".verrou"));
        QVERIFY(!QFileInfo::exists(aCote));
        QVERIFY(QFileInfo::exists(vivant.chemin()));
        QVERIFY(QFileInfo::exists(vivant.chemin() + ".verrou"));
    }

    // ---- Import -----------------------------------------------------------------

    void importCopieUneTableAbsente()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        // Table 25 holds a duplicated entry A1, an empty text and a null one; 26 is empty.
        QVERIFY(FabriqueBaseTexte::creer(
            source, {{"25", {{"A1", "un"}, {"A2", ""}, {"A3", std::nullopt}, {"A1", "double"}}}, {"26", {}}},
            ancienTampon));
        const QByteArray avantSource = empreinte(source);
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        VERIFIER_DIALOGUES();
        QVERIFY(c<QWidget>("Frame1")->isVisible());
        QCOMPARE(c<QLabel>("Label5")->text(), "TextAUT.mdb");
        QCOMPARE(c<QLabel>("Label6")->text(), "TextSQD.mdb");
        QCOMPARE(textes(c<QListWidget>("List1")), (QStringList{"25", "26"}));
        // A single click only tells the row count, here 4, duplicates included.
        QVERIFY(cliquerElement(c<QListWidget>("List1"), "25"));
        QCOMPARE(c<QLabel>("LabInfo")->text(), "Table 25 = 4 enregistrements.");
        doubleClicListe("List1", "25");
        QCOMPARE(c<QLabel>("LabInfo")->text(), "La Table 25 a été créée : 4 enregistrements importés");
        QCOMPARE(textes(c<QListWidget>("List2")).last(), "25");
        // All four rows come across in the source's order, the duplicate A1 too, the null text
        // still null.
        QCOMPARE(lignesDe(natifSQD(), "25"), (QStringList{"A1|un", "A2| ", "A3|<NULL>", "A1|double"}));
        // An empty table comes across empty.
        doubleClicListe("List1", "26");
        QCOMPARE(lignesDe(natifSQD(), "26"), QStringList());
        QVERIFY(tablesDe(natifSQD()).contains("26"));
        // Back to the list, which counts the new tables.
        clic("Command7");
        QVERIFY(!c<QWidget>("Frame1")->isVisible());
        // The listing, sorted by name, now counts both new tables.
        QCOMPARE(montrees(), (QStringList{"21=3", "24=0", "25=4", "26=0", "MAJ=1"}));
        // Reading from the source never writes it.
        QCOMPARE(empreinte(source), avantSource);
    }

    void importFusion_data()
    {
        // The first letter answers "add the entries?", the second answers the count question,
        // which is asked only after a "Oui".
        QTest::addColumn<QString>("reponses"); // to the two questions: "OO", "ON", "N"
        QTest::addColumn<bool>("fusionnee");
        QTest::newRow("oui, oui") << "OO" << true;
        QTest::newRow("oui, non") << "ON" << false;
        QTest::newRow("non") << "N" << false;
    }
    void importFusion()
    {
        QFETCH(QString, reponses);
        QFETCH(bool, fusionnee);
        // The source holds 10 rows; the active base the even ones, two of
        // them with an empty text (a blank) and one with two characters.
        QList<Ligne> source10, paires;
        for (int i = 1; i <= 10; ++i)
            source10.append({QStringLiteral("V%1").arg(i), QStringLiteral("source %1").arg(i)});
        source10[2].texte = QStringLiteral("s"); // V3: one character
        // v2 is written in lower case, so the entries are matched whatever their case; V10's text
        // is null.
        paires = {{"v2", " "}, {"V4", "ok"}, {"V6", "actif 6"}, {"V8", " "}, {"V10", std::nullopt}};
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(source, {{"21", source10}}, ancienTampon));
        QVERIFY(FabriqueBaseTexte::creer(natifSQD(), {{"21", paires}}, ancienTampon));
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        dialogues().attendreMessage("Voulez vous ajouter dans la base TextSQD.mdb les entrées de la base TextAUT.mdb "
                                    "pour la table 21 ?",
                                    reponses[0] == u'O' ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
        if (reponses.size() > 1)
            dialogues().attendreMessage("Il y a 10 entrées dans la table 21 de la base ''Source'' et 5 entrées dans "
                                        "cette table de la base ''Destination''... Les données existantes resteront, "
                                        "les autres seront ajoutées... Voulez vous continuer ? ",
                                        reponses[1] == u'O' ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
        doubleClicListe("List1", "21");
        VERIFIER_DIALOGUES();
        // The second box, the count question, carries this title (leading space included) and a
        // question icon.
        QCOMPARE(dialogues().vues[1].titre, " attention");
        QCOMPARE(dialogues().vues[1].icone, Dialogues::Icone::Question);
        if (!fusionnee) {
            // Refused at either question, the table stays exactly as it was, lower-case v2
            // included.
            QCOMPARE(lignesDe(natifSQD(), "21"), (QStringList{"v2| ", "V4|ok", "V6|actif 6", "V8| ", "V10|<NULL>"}));
            return;
        }
        // Active rows keep their place; blank texts (v2, V8) are filled from the source and take
        // its spelling of the entry; V4's two characters and V10's null are left as they are; the
        // five missing rows follow in the source's order.
        QCOMPARE(lignesDe(natifSQD(), "21"),
                 (QStringList{"V2|source 2", "V4|ok", "V6|actif 6", "V8|source 8", "V10|<NULL>", "V1|source 1",
                              "V3|s", "V5|source 5", "V7|source 7", "V9|source 9"}));
    }

    // A double click on a table the active base already has never copies
    // its rows a second time: whether the frame listed it (a second import)
    // or another program made it after the frame was filled, the rows are
    // merged after the two questions, and the frame lists the table once.
    void importDansUneTableExistante_data()
    {
        QTest::addColumn<bool>("deuxiemeImport");
        QTest::newRow("table créée par un autre programme") << false;
        QTest::newRow("table importée une deuxième fois") << true;
    }
    void importDansUneTableExistante()
    {
        QFETCH(bool, deuxiemeImport);
        const QString source = natifC("Autre/TextAUT.mdb");
        // Two rows share the entry A1, so only the first of them can come across.
        QVERIFY(FabriqueBaseTexte::creer(
            source, {{"25", {{"A1", "un"}, {"A2", "deux"}, {"a3", "trois"}, {"A4", ""}, {"A1", "double"}}}},
            ancienTampon));
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        VERIFIER_DIALOGUES();
        QStringList attendues;
        if (deuxiemeImport) {
            doubleClicListe("List1", "25");
            QCOMPARE(c<QLabel>("LabInfo")->text(), "La Table 25 a été créée : 5 enregistrements importés");
            // The first import copies all five rows; a second one then adds nothing and fills
            // nothing.
            attendues = lignesDe(natifSQD(), "25");
            QCOMPARE(attendues, (QStringList{"A1|un", "A2|deux", "a3|trois", "A4| ", "A1|double"}));
        } else {
            // Written while the frame is shown: its list of the active base's tables does not have it.
            QVERIFY(
                FabriqueBaseTexte::requete(natifSQD(), "CREATE TABLE \"25\" (Rpage TEXT(100), Texte TEXT)").isEmpty());
            QVERIFY(FabriqueBaseTexte::requete(natifSQD(), "INSERT INTO \"25\" (Rpage, Texte) VALUES"
                                                           " ('A2', 'gardé'), ('A3', ' '), ('A5', 'cinq')")
                        .isEmpty());
            QVERIFY(!textes(c<QListWidget>("List2")).contains("25"));
            // Kept, filled (with the source's entry), kept; then the missing ones
            // added once each.
            attendues = QStringList{"A2|gardé", "a3|trois", "A5|cinq", "A1|un", "A4| "};
        }
        // The count question quotes the rows already in the active table: the five of the first
        // import or the three written directly.
        const int dansActive = deuxiemeImport ? 5 : 3;
        dialogues().attendreMessage("Voulez vous ajouter dans la base TextSQD.mdb les entrées de la base TextAUT.mdb "
                                    "pour la table 25 ?",
                                    Dialogues::Reponse::Oui);
        dialogues().attendreMessage(QStringLiteral("Il y a 5 entrées dans la table 25 de la base ''Source'' et %1 "
                                                   "entrées dans cette table de la base ''Destination''...")
                                        .arg(dansActive),
                                    Dialogues::Reponse::Oui);
        doubleClicListe("List1", "25");
        VERIFIER_DIALOGUES();
        // A2 keeps "gardé"; A3's blank takes "trois" and the source's spelling a3; A5 stays; then
        // A1 ("un", its duplicate left out) and A4 are appended: 2 added, 1 filled.
        QCOMPARE(lignesDe(natifSQD(), "25"), attendues);
        // The merge tells what it did, as the copy does.
        QCOMPARE(c<QLabel>("LabInfo")->text(),
                 deuxiemeImport ? "La Table 25 a été mise à jour : 0 enregistrement ajouté, 0 texte complété"
                                : "La Table 25 a été mise à jour : 2 enregistrements ajoutés, 1 texte complété");
        // Whichever way the table arrived, the frame lists it once.
        QCOMPARE(textes(c<QListWidget>("List2")).count("25"), 1);
        clic("Command7");
        // Back in the listing the table counts 5 rows in both cases.
        QVERIFY(montrees().contains(QStringLiteral("25=5")));
    }

    void importDeLaBaseActiveElleMeme()
    {
        ouvrirBD();
        // Merging a base into itself finds every entry present with its text, so nothing may
        // change.
        const QStringList avant = lignesDe(natifSQD(), "21");
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifSQD());
        clic("Command6");
        dialogues().attendreMessage("Voulez vous ajouter", Dialogues::Reponse::Oui);
        dialogues().attendreMessage("Il y a 3 entrées", Dialogues::Reponse::Oui);
        doubleClicListe("List1", "21");
        VERIFIER_DIALOGUES();
        QCOMPARE(lignesDe(natifSQD(), "21"), avant);
    }

    // The stamp table is no chapter table: it is never offered.
    void majPasOfferte_data()
    {
        QTest::addColumn<bool>("majActive");
        QTest::newRow("la base active a MAJ") << true;
        QTest::newRow("la base active n'a pas MAJ") << false;
    }
    void majPasOfferte()
    {
        QFETCH(bool, majActive);
        const QString source = natifC("Autre/TextAUT.mdb");
        // The source carries its own MAJ stamp, different from the active base's.
        QVERIFY(FabriqueBaseTexte::creer(source, {{"21", rangees(2)}}, QStringLiteral("14/12/2026 à 08:15:00")));
        if (!majActive)
            QVERIFY(FabriqueBaseTexte::creer(natifSQD(), {{"21", rangees(3)}}));
        const QByteArray avant = empreinte(natifSQD());
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        VERIFIER_DIALOGUES();
        QCOMPARE(textes(c<QListWidget>("List1")), QStringList{"21"});
        // Opening the source and listing its tables writes nothing into the active base.
        QCOMPARE(empreinte(natifSQD()), avant);
    }

    // The source is only read: a base in write-ahead-log mode gets no -wal
    // or -shm file beside it, and nothing stays beside it once the frame is left.
    void sourceIntacte_data()
    {
        QTest::addColumn<bool>("wal");
        QTest::newRow("journal classique") << false;
        QTest::newRow("journal WAL") << true;
    }
    void sourceIntacte()
    {
        QFETCH(bool, wal);
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(source, {{"25", rangees(3)}}));
        if (wal)
            QCOMPARE(FabriqueBaseTexte::requete(source, "PRAGMA journal_mode=WAL"), QStringList{"wal"});
        // Before the window opens, the base is alone in its folder.
        QCOMPARE(entrees(natifC("Autre")), QStringList{"TextAUT.mdb"});
        const QByteArray avant = empreinte(source);
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        QVERIFY(cliquerElement(c<QListWidget>("List1"), "25"));
        QCOMPARE(c<QLabel>("LabInfo")->text(), "Table 25 = 3 enregistrements.");
        doubleClicListe("List1", "25");
        VERIFIER_DIALOGUES();
        QCOMPARE(lignesDe(natifSQD(), "25").size(), 3);
        // Only the lock that every program holds on a base it uses.
        QCOMPARE(entrees(natifC("Autre")), (QStringList{"TextAUT.ldb", "TextAUT.mdb"}));
        clic("Command7");
        // The source's lock goes only when the window is destroyed, not when the frame is left.
        bd.reset();
        QCOMPARE(entrees(natifC("Autre")), QStringList{"TextAUT.mdb"});
        QCOMPARE(empreinte(source), avant);
        // No import work file is left in the private folder.
        QCOMPARE(temporairesRestants({"import-*"}), QStringList());
    }

    // The limits of what comes across: an entry of 100 characters comes,
    // one of 101 stops the table's import; a text the editor would refuse
    // (past 512 KiB) is left out and named; a one-character text never
    // fills a blank one.
    void limitesDeLImport_data()
    {
        // The second row has an entry of `entree` letters V and a text of `texte` letters x; with
        // a three-letter entry the refused row is named "VVV" in the box.
        QTest::addColumn<int>("entree");      // length of the entry of the second row
        QTest::addColumn<int>("texte");       // length of the text of the second row
        QTest::addColumn<QString>("message"); // "" for none
        QTest::addColumn<int>("importees");   // rows of table 25 afterwards, -1 without table
        QTest::newRow("entrée de 100 caractères") << 100 << 10 << "" << 3;
        QTest::newRow("entrée de 101 caractères") << 101 << 10 << "dépasse 100 caractères" << -1;
        QTest::newRow("texte de 512 Kio") << 3 << 512 * 1024 << "" << 3;
        // 512 × 1024 = 524288 characters is the largest text that comes across; one more leaves
        // that row out, so two of the three rows are imported.
        QTest::newRow("texte de 512 Kio et un caractère")
            << 3 << 512 * 1024 + 1 << "sont trop longs (plus de 524288 caractères) et ne sont pas importés :\r\nVVV"
            << 2;
    }
    void limitesDeLImport()
    {
        QFETCH(int, entree);
        QFETCH(int, texte);
        QFETCH(QString, message);
        QFETCH(int, importees);
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(
            source, {{"25", {{"V1", "un"}, {QString(entree, u'V'), QString(texte, u'x')}, {"V3", "trois"}}}}));
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        if (!message.isEmpty())
            dialogues().attendreMessage(message);
        doubleClicListe("List1", "25");
        VERIFIER_DIALOGUES();
        // An over-long entry stops the whole table: it is not created at all.
        if (importees < 0) {
            QVERIFY(!tablesDe(natifSQD()).contains("25"));
            return;
        }
        const QStringList lignes = lignesDe(natifSQD(), "25");
        QCOMPARE(lignes.size(), importees);
        // When the table is imported, its first and last rows always come across, whatever
        // happened to the middle one.
        QCOMPARE(lignes.first(), "V1|un");
        QCOMPARE(lignes.last(), "V3|trois");
    }

    void texteDUnCaractere()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(source, {{"21", {{"V1", "x"}, {"V2", "y"}, {"V9", "z"}}}}));
        // V1 has a blank text and V2 two characters, while V9 exists only in the source.
        QVERIFY(FabriqueBaseTexte::creer(natifSQD(), {{"21", {{"V1", " "}, {"V2", "ok"}}}}, ancienTampon));
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        dialogues().attendreMessage("Voulez vous ajouter", Dialogues::Reponse::Oui);
        dialogues().attendreMessage("Il y a 3 entrées", Dialogues::Reponse::Oui);
        doubleClicListe("List1", "21");
        VERIFIER_DIALOGUES();
        // A blank is not filled by one character; a missing row comes whole.
        QCOMPARE(lignesDe(natifSQD(), "21"), (QStringList{"V1| ", "V2|ok", "V9|z"}));
    }

    void importDUnNomQueSeuleLaCasseDistingue()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        // The source names its table "5a", the active base "5A": a name differing only in case.
        QVERIFY(FabriqueBaseTexte::creer(source, {{"5a", {{"V1", "source"}, {"V2", "deux"}}}}));
        QVERIFY(FabriqueBaseTexte::creer(natifSQD(), {{"5A", {{"V1", "actif"}}}}, ancienTampon));
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        dialogues().attendreMessage("Voulez vous ajouter", Dialogues::Reponse::Oui);
        dialogues().attendreMessage("Il y a 2 entrées", Dialogues::Reponse::Oui);
        doubleClicListe("List1", "5a");
        VERIFIER_DIALOGUES();
        // No second table is created: the rows go into the active base's 5A.
        QCOMPARE(tablesDe(natifSQD()), (QStringList{"5A", "MAJ"}));
        // V1 keeps its active text; V2, missing, is added.
        QCOMPARE(lignesDe(natifSQD(), "5A"), (QStringList{"V1|actif", "V2|deux"}));
        // Named and listed as the active base spells it, once.
        QCOMPARE(c<QLabel>("LabInfo")->text(),
                 "La Table 5A a été mise à jour : 1 enregistrement ajouté, 0 texte complété");
        QCOMPARE(textes(c<QListWidget>("List2")).filter("5A", Qt::CaseInsensitive), QStringList{"5A"});
    }

    // A source kept in write-ahead-log mode by a program that writes it:
    // the rows committed in its log come across with the others, and
    // nothing is written beside it.
    void importDUneSourceEnWal()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(source, {{"25", rangees(30)}}));
        // This writer stays open throughout the import; with automatic checkpoints turned off, the
        // 200 rows it commits stay in the -wal file and not in the base.
        QSqlDatabase ecrivain = QSqlDatabase::addDatabase("QSQLITE", "ecrivain");
        ecrivain.setDatabaseName(source);
        QVERIFY(ecrivain.open());
        // The guard closes the writer and removes its connection even when a QVERIFY returns
        // early, emptying the handle first as removeDatabase requires.
        const auto fermer = qScopeGuard([&] {
            ecrivain.close();
            ecrivain = QSqlDatabase();
            QSqlDatabase::removeDatabase("ecrivain");
        });
        {
            QSqlQuery q(ecrivain);
            QVERIFY(q.exec("PRAGMA journal_mode=WAL") && q.next() && q.value(0).toString() == "wal");
            QVERIFY(q.exec("PRAGMA wal_autocheckpoint=0"));
            QVERIFY(q.exec("BEGIN"));
            for (int i = 1; i <= 200; ++i) {
                QVERIFY(q.prepare("INSERT INTO \"25\" (Rpage, Texte) VALUES (?, ?)"));
                q.addBindValue(QStringLiteral("W%1").arg(i));
                q.addBindValue(QStringLiteral("journal %1").arg(i));
                QVERIFY(q.exec());
            }
            QVERIFY(q.exec("COMMIT"));
            QVERIFY(q.exec("SELECT count(*) FROM \"25\"") && q.next());
            // 30 rows written by creer plus 200 in the log make 230.
            QCOMPARE(q.value(0).toInt(), 230);
        }
        QVERIFY(QFileInfo(source + "-wal").size() > 0);
        // The folder's listing and both files' prints are taken before the import, to show
        // afterwards that nothing was written into either file or beside them.
        const QStringList aCote = entrees(natifC("Autre"));
        const QByteArray avant = empreinte(source);
        const QByteArray avantJournal = empreinte(source + "-wal");
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        VERIFIER_DIALOGUES();
        doubleClicListe("List1", "25");
        VERIFIER_DIALOGUES();
        QCOMPARE(c<QLabel>("LabInfo")->text(), "La Table 25 a été créée : 230 enregistrements importés");
        const QStringList lignes = lignesDe(natifSQD(), "25");
        QCOMPARE(lignes.size(), 230);
        // The last row committed in the log is the last one imported, so the log was read and not
        // just the base.
        QCOMPARE(lignes.last(), "W200|journal 200");
        clic("Command7");
        bd.reset();
        QCOMPARE(entrees(natifC("Autre")), aCote);
        QCOMPARE(empreinte(source), avant);
        QCOMPARE(empreinte(source + "-wal"), avantJournal);
        QCOMPARE(temporairesRestants({"import-*"}), QStringList());
    }

    // The source's writer starts its log again while the source is being
    // copied (its log written back into the base, then new rows in a new
    // log): the copy is made again, and every row committed comes across.
    void journalRecommencePendantLaCopie()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(source, {{"25", rangees(30)}}));
        QSqlDatabase ecrivain = QSqlDatabase::addDatabase("QSQLITE", "ecrivain");
        ecrivain.setDatabaseName(source);
        QVERIFY(ecrivain.open());
        const auto fermer = qScopeGuard([&] {
            ecrivain.close();
            ecrivain = QSqlDatabase();
            QSqlDatabase::removeDatabase("ecrivain");
        });
        // Commits n rows named prefix1 … prefixn in one transaction; false at the first failing
        // step.
        const auto inserer = [](QSqlQuery& q, const QString& prefixe, int n) {
            if (!q.exec("BEGIN"))
                return false;
            for (int i = 1; i <= n; ++i) {
                if (!q.prepare("INSERT INTO \"25\" (Rpage, Texte) VALUES (?, ?)"))
                    return false;
                q.addBindValue(prefixe + QString::number(i));
                q.addBindValue(QStringLiteral("journal %1").arg(i));
                if (!q.exec())
                    return false;
            }
            return q.exec("COMMIT");
        };
        {
            QSqlQuery q(ecrivain);
            QVERIFY(q.exec("PRAGMA journal_mode=WAL") && q.next() && q.value(0).toString() == "wal");
            QVERIFY(q.exec("PRAGMA wal_autocheckpoint=0"));
            // 200 rows stay in the log, since automatic checkpoints are off, as in
            // importDUneSourceEnWal.
            QVERIFY(inserer(q, "W", 200));
        }
        QVERIFY(QFileInfo(source + "-wal").size() > 0);
        ouvrirBD();
        AppelsPieges appels;
        // recommence makes the hook act only once, through exchange; reussi records that the
        // writer's checkpoint and new rows both succeeded.
        std::atomic<bool> recommence = false;
        std::atomic<bool> reussi = false;
        // Once the base is copied and its log is being copied, the writer
        // (through a connection of its own) writes its log back, empties it
        // and commits five more rows.
        appels.ecriture = [&](const QString& n) {
            const QString nom = QFileInfo(n).fileName();
            if (!nom.startsWith("import-") || !nom.endsWith("-wal") || recommence.exchange(true))
                return 0;
            {
                QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "ecrivain2");
                autre.setDatabaseName(source);
                if (autre.open()) {
                    QSqlQuery q(autre);
                    // The first column returned by wal_checkpoint is 0 when the checkpoint was not
                    // blocked, so the TRUNCATE emptied the log before the five new rows start a
                    // fresh one.
                    reussi = q.exec("PRAGMA wal_checkpoint(TRUNCATE)") && q.next() && q.value(0).toInt() == 0
                             && inserer(q, "X", 5);
                }
                autre.close();
            }
            QSqlDatabase::removeDatabase("ecrivain2");
            return 0;
        };
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        VERIFIER_DIALOGUES();
        QVERIFY(recommence);
        QVERIFY(reussi);
        doubleClicListe("List1", "25");
        VERIFIER_DIALOGUES();
        // 30 + 200 + 5 = 235: rows moved into the base by the checkpoint and the five in the new
        // log all come across, the last being X5.
        QCOMPARE(c<QLabel>("LabInfo")->text(), "La Table 25 a été créée : 235 enregistrements importés");
        QCOMPARE(lignesDe(natifSQD(), "25").last(), "X5|journal 5");
        clic("Command7");
        bd.reset();
        QCOMPARE(temporairesRestants({"import-*"}), QStringList());
    }

    // A source whose log cannot be applied to its copy (the engine cannot
    // open what it needs beside the copy) is refused, saying that its last
    // changes cannot be read: it is never imported without them.
    void journalQuiNePeutEtreApplique()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(source, {{"25", rangees(30)}}));
        QSqlDatabase ecrivain = QSqlDatabase::addDatabase("QSQLITE", "ecrivain");
        ecrivain.setDatabaseName(source);
        QVERIFY(ecrivain.open());
        const auto fermer = qScopeGuard([&] {
            ecrivain.close();
            ecrivain = QSqlDatabase();
            QSqlDatabase::removeDatabase("ecrivain");
        });
        {
            QSqlQuery q(ecrivain);
            QVERIFY(q.exec("PRAGMA journal_mode=WAL") && q.next() && q.value(0).toString() == "wal");
            QVERIFY(q.exec("PRAGMA wal_autocheckpoint=0"));
            // One row committed outside any transaction, left in the log since nothing checkpoints
            // it.
            QVERIFY(q.exec("INSERT INTO \"25\" (Rpage, Texte) VALUES ('W1', 'journal')"));
        }
        ouvrirBD();
        AppelsPieges appels;
        QString memoire;
        appels.ecriture = [&](const QString& n) {
            if (QFileInfo(n).fileName().startsWith("import-") && n.endsWith("-wal") && memoire.isEmpty()) {
                // chopped(4) drops "-wal", so a folder takes the place of the copy's -shm file and
                // the engine cannot open it beside the copy.
                memoire = n.chopped(4) + "-shm";
                QDir().mkpath(memoire);
            }
            return 0;
        };
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        dialogues().attendreMessage(QStringLiteral("Lecture impossible de %1 : les dernières modifications de la base "
                                                   "(fichier -wal) ne peuvent pas être lues.")
                                        .arg(source));
        clic("Command6");
        VERIFIER_DIALOGUES();
        QVERIFY(!memoire.isEmpty());
        // The source is refused as a whole: the frame lists none of its tables.
        QCOMPARE(c<QListWidget>("List1")->count(), 0);
        // The folder made by the hook is removed, as nothing else would take it away.
        QVERIFY(QDir(memoire).removeRecursively());
    }

    // A large file that is no base (a sparse one here) is refused from its
    // header: nothing of it is copied.
    void sourceQuiNEstPasUneBase()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        QDir().mkpath(natifC("Autre"));
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A 15-byte header that is not a database's, followed by zero space up to 64 MiB with
            // no data written.
            QVERIFY(f.write("Standard Jet DB") == 15);
            QVERIFY(f.resize(qint64(64) * 1024 * 1024));
        }
        ouvrirBD();
        AppelsPieges appels;
        std::atomic<int> ecritures = 0;
        // Counts every write to an import work file and would fail it as a full disk; a count of
        // zero shows the file was judged from its header alone.
        appels.ecriture = [&](const QString& n) {
            if (!QFileInfo(n).fileName().startsWith("import-"))
                return 0;
            ++ecritures;
            return ENOSPC;
        };
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        dialogues().attendreMessage(QStringLiteral("Ce fichier n'est pas une base de donnée valide"));
        clic("Command6");
        VERIFIER_DIALOGUES();
        QCOMPARE(ecritures.load(), 0);
        QCOMPARE(c<QListWidget>("List1")->count(), 0);
        QCOMPARE(temporairesRestants({"import-*"}), QStringList());
    }

    // A copy of the source that the disk refuses is told with its reason,
    // never read in part.
    void sourceQueLeDisqueRefuse()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(source, {{"25", rangees(3)}}));
        ouvrirBD();
        AppelsPieges appels;
        // Every write to an import work file fails with ENOSPC, which the box reports as a full
        // disk.
        appels.ecriture = [](const QString& n) { return QFileInfo(n).fileName().startsWith("import-") ? ENOSPC : 0; };
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        dialogues().attendreMessage(QStringLiteral("Lecture impossible de %1 : disque plein.").arg(source));
        clic("Command6");
        VERIFIER_DIALOGUES();
        QCOMPARE(c<QListWidget>("List1")->count(), 0);
        QCOMPARE(temporairesRestants({"import-*"}), QStringList());
    }

    // The program's private temporary folder is refused (a link stands
    // there): a compaction or an import says so with the folder's own
    // reason, never blaming the base, and nothing is written through the
    // link.
    void dossierTemporaireRefuse_data()
    {
        QTest::addColumn<QString>("travail");
        QTest::newRow("compactage") << "compactage";
        QTest::newRow("importation") << "importation";
    }
    void dossierTemporaireRefuse()
    {
        QFETCH(QString, travail);
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(source, {{"25", rangees(3)}}));
        ouvrirBD();
        const QString prive = TemporairePrive::dossier("Duzovodoridu");
        QVERIFY(!prive.isEmpty());
        // The private folder is removed and replaced by a symbolic link to another folder.
        QVERIFY(QDir(prive).removeRecursively());
        QVERIFY(QDir().mkpath(natifD("Ailleurs")));
        QVERIFY(QFile::link(natifD("Ailleurs"), prive));
        const QString raison = "le dossier temporaire du programme ne peut pas être utilisé : le dossier " + prive
                               + " est un lien ; il n'est pas suivi.";
        const QByteArray avant = empreinte(natifSQD());
        if (travail == "compactage") {
            dialogues().attendreMessage("Compactage non complètement terminé, veuillez recommencer");
            clic("Command4");
            QTRY_VERIFY_WITH_TIMEOUT(!bd->compactageEnCours(), 30000);
            VERIFIER_DIALOGUES();
            const QString texte = dialogues().vues.last().texte;
            // The compaction's box names the operation and gives the folder's reason, rather than
            // a reason about the base.
            QVERIFY2(texte.contains("Compactage impossible pour ") && texte.contains(raison), qPrintable(texte));
        } else {
            dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
            dialogues().attendreMessage("Importation impossible depuis " + source + " : " + raison);
            clic("Command6");
            VERIFIER_DIALOGUES();
            QCOMPARE(c<QListWidget>("List1")->count(), 0);
        }
        QCOMPARE(empreinte(natifSQD()), avant);
        // Nothing was written through the link.
        QCOMPARE(entrees(natifD("Ailleurs")), QStringList());
        // QFile::remove on the link removes the link itself, leaving its target folder.
        QVERIFY(QFile::remove(prive));
    }

    // The import runs as a job: the window answers meanwhile, a stop
    // leaves the active base as it was, and a whole import tells its count.
    void importEnTache()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        // 3000 rows keep the job running long enough to be seen and stopped.
        QVERIFY(FabriqueBaseTexte::creer(source, {{"25", rangees(3000)}}));
        const int attenteAvant = BaseTexte::attenteParDefaut();
        // The default wait is set to 60000 for this test and restored by the guard, so the import
        // stays blocked behind the held write while the test inspects and stops it.
        BaseTexte::attenteParDefaut() = 60000;
        const auto remettre = qScopeGuard([&] { BaseTexte::attenteParDefaut() = attenteAvant; });
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        VERIFIER_DIALOGUES();
        const QByteArray avant = empreinte(natifSQD());
        {
            // Another program's write holds the import back until the test lets it go.
            QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre");
            autre.setDatabaseName(natifSQD());
            QVERIFY(autre.open());
            // BEGIN IMMEDIATE takes the write lock at once, so the import cannot start writing
            // until the rollback.
            QVERIFY(QSqlQuery(autre).exec("BEGIN IMMEDIATE"));
            attendreImport = false;
            doubleClicListe("List1", "25");
            QVERIFY(importEnCours());
            QVERIFY(c<QProgressBar>("ProgressionImport")->isVisible());
            // While the job runs, leaving the frame (Command7) and Command5 are disabled.
            QVERIFY(!c<QWidget>("Command7")->isEnabled());
            QVERIFY(!c<QWidget>("Command5")->isEnabled());
            // The window's events are served while it runs.
            bool servi = false;
            // A zero-delay timer runs only if the event loop turns, so this proves the window is
            // not blocked by the job.
            QTimer::singleShot(0, this, [&] { servi = true; });
            QTRY_VERIFY(servi);
            QVERIFY(importEnCours());
            clic("ArreterImport");
            // Once stop is asked, the stop button is disabled but the job goes on until the
            // blocked write returns.
            QVERIFY(!c<QWidget>("ArreterImport")->isEnabled());
            QVERIFY(importEnCours());
            QVERIFY(QSqlQuery(autre).exec("ROLLBACK"));
            autre.close();
        }
        QSqlDatabase::removeDatabase("autre");
        QTRY_VERIFY_WITH_TIMEOUT(!importEnCours(), 60000);
        VERIFIER_DIALOGUES();
        QCOMPARE(c<QLabel>("LabInfo")->text(),
                 "Importation arrêtée : la table 25 de la base active est restée telle qu'elle était.");
        // Stopped, the import leaves the active base byte for byte as it was, without table 25.
        QCOMPARE(empreinte(natifSQD()), avant);
        QVERIFY(!tablesDe(natifSQD()).contains("25"));
        QVERIFY(!textes(c<QListWidget>("List2")).contains("25"));
        QVERIFY(c<QWidget>("Command7")->isEnabled());

        // Once more, to its end.
        attendreImport = true;
        doubleClicListe("List1", "25");
        VERIFIER_DIALOGUES();
        QCOMPARE(c<QLabel>("LabInfo")->text(), "La Table 25 a été créée : 3000 enregistrements importés");
        // The progress bar ends at the number of rows copied.
        QCOMPARE(c<QProgressBar>("ProgressionImport")->value(), 3000);
        QCOMPARE(lignesDe(natifSQD(), "25").size(), 3000);
        QCOMPARE(textes(c<QListWidget>("List2")).count("25"), 1);
    }

    void importDansUneBaseOccupee()
    {
        const QString source = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(source, {{"25", rangees(4)}}));
        ouvrirBD();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, source);
        clic("Command6");
        const QByteArray avant = empreinte(natifSQD());
        {
            // Another program in the middle of a write.
            QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre");
            autre.setDatabaseName(natifSQD());
            QVERIFY(autre.open());
            // An exclusive transaction is held during the whole double click, so the import cannot
            // write and must report the base as used by another program.
            QVERIFY(QSqlQuery(autre).exec("BEGIN EXCLUSIVE"));
            dialogues().attendreMessage("utilisée par un autre programme");
            doubleClicListe("List1", "25");
            VERIFIER_DIALOGUES();
            QVERIFY(QSqlQuery(autre).exec("ROLLBACK"));
            autre.close();
        }
        QSqlDatabase::removeDatabase("autre");
        // The refused import changes nothing in the active base.
        QCOMPARE(empreinte(natifSQD()), avant);
        QVERIFY(!tablesDe(natifSQD()).contains("25"));
        QVERIFY(!textes(c<QListWidget>("List2")).contains("25"));
    }

    void sourceRefusee_data()
    {
        // Each kind of source is refused as a whole, with the same box (none for a cancelled
        // dialog), and the frame stays open and empty.
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("message"); // "" for none
        QTest::newRow("annulée") << "annulee" << "";
        QTest::newRow("pas SQLite") << "texte" << "Ce fichier n'est pas une base de donnée valide";
        QTest::newRow("endommagée") << "abimee" << "Ce fichier n'est pas une base de donnée valide";
        QTest::newRow("mauvaises colonnes") << "colonnes" << "Ce fichier n'est pas une base de donnée valide";
        QTest::newRow("nom avec guillemet") << "guillemet" << "Ce fichier n'est pas une base de donnée valide";
        QTest::newRow("nom avec blanc") << "blanc" << "Ce fichier n'est pas une base de donnée valide";
    }
    void sourceRefusee()
    {
        QFETCH(QString, genre);
        QFETCH(QString, message);
        const QString source = natifC("Autre/TextAUT.mdb");
        if (genre == "texte") {
            ecrireOctets(source, "C:\\Tavelinx\\21\r\nV01\r\n");
        } else if (genre == "abimee") {
            QList<Ligne> longues;
            // 40 rows of 500 characters fill more than two pages of 4096 bytes; the size check
            // makes sure the overwritten page exists.
            for (int i = 0; i < 40; ++i)
                longues.append({QStringLiteral("V%1").arg(i), QString(500, u'x')});
            QVERIFY(FabriqueBaseTexte::creer(source, {{"21", longues}}));
            // The first table's pages, after the schema's.
            QFile fichier(source);
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            QVERIFY(fichier.size() > 2 * 4096);
            fichier.seek(4096);
            // The second 4096-byte page, where the first table's pages begin, is overwritten with
            // a filler byte.
            fichier.write(QByteArray(4096, '\x5A'));
        } else if (genre != "annulee") {
            QVERIFY(FabriqueBaseTexte::creer(source, {{"21", rangees(2)}}));
            // One extra table with a column other than Texte, or with a double quote or a space in
            // its name, is enough to refuse the whole file.
            const char* sql = genre == "colonnes" ? "CREATE TABLE \"25\" (Rpage TEXT, Autre TEXT)"
                : genre == "guillemet"             ? "CREATE TABLE \"2\"\"5\" (Rpage TEXT, Texte TEXT)"
                                                   : "CREATE TABLE \"2 5\" (Rpage TEXT, Texte TEXT)";
            QVERIFY(FabriqueBaseTexte::requete(source, sql).isEmpty());
        }
        const QByteArray avantSource = empreinte(source);
        const QByteArray avantActive = empreinte(natifSQD());
        ouvrirBD();
        // An empty path stands for a cancelled file dialog.
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, genre == "annulee" ? QString() : source);
        if (!message.isEmpty())
            dialogues().attendreMessage(message);
        clic("Command6");
        VERIFIER_DIALOGUES();
        QCOMPARE(c<QListWidget>("List1")->count(), 0);
        QVERIFY(c<QWidget>("Frame1")->isVisible());
        QCOMPARE(empreinte(source), avantSource);
        QCOMPARE(empreinte(natifSQD()), avantActive);
        // No lock file is left beside a refused source.
        QVERIFY(!QFileInfo::exists(VerrouBase::fichierVerrou(source)));
    }

    // ---- Upkeep through Data1 -------------------------------------------------

    // Data1 takes the compacted base again at the end, even when it was
    // pointed elsewhere meanwhile.
    void compactageRendLaBaseAData1()
    {
        const QString autre = natifC("Autre/TextAUT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(autre, {{"21", rangees(1)}}));
        // A ControleDonnees of the test's own, used in place of the main window's Data1.
        ControleDonnees data1;
        data1.setNomBase(natifSQD());
        QVERIFY(data1.baseUtilisable());
        CompactageBase compactage(data1);
        QSignalSpy fin(&compactage, &CompactageBase::termine);
        QVERIFY(compactage.demarrer(natifSQD()));
        // Pointed at another base while the compaction runs.
        data1.setNomBase(autre);
        QVERIFY(fin.wait(60000));
        // The first argument of termine is the error, false when there is none; the second must be
        // true.
        QVERIFY(!fin.first().at(0).value<ErreurBase>());
        QVERIFY(fin.first().at(1).toBool());
        // At the end Data1 is on the compacted base again, not on the one it was switched to.
        QCOMPARE(data1.nomBase(), natifSQD());
        QVERIFY(data1.ouverte());
    }

    // Destroyed while the compaction is held at the flush of its copy: the
    // destruction returns while it is held; let go, the compaction ends on
    // its own and tells no one, Data1 left closed, the base whole with its
    // rows, nothing left beside it.
    void compactageDetruitEnCours()
    {
        ControleDonnees data1;
        data1.setNomBase(natifSQD());
        QVERIFY(data1.baseUtilisable());
        // The files beside the base, but Data1's lock file (Data1 stays closed).
        const auto fichiers = [] {
            QStringList l = QDir(QFileInfo(natifSQD()).path()).entryList(QDir::Files);
            l.removeIf([](const QString& f) { return f.endsWith(QStringLiteral(".ldb")); });
            return l;
        };
        const QStringList avant = fichiers();
        auto loquet = FilsActifs::Loquet::nouveau();
        AppelsPieges appels;
        // The hook is called when the compacted copy is flushed, and holds the compaction's thread
        // on the latch there.
        appels.synchro = [loquet](const QString&) {
            loquet->tenir();
            return 0;
        };
        auto compactage = std::make_unique<CompactageBase>(data1);
        QSignalSpy fin(compactage.get(), &CompactageBase::termine);
        QVERIFY(compactage->demarrer(natifSQD()));
        // One arrival on the latch means the compaction is held at the flush.
        QTRY_COMPARE(loquet->arrives(), 1);
        QCOMPARE(FilsActifs::nommes(QStringLiteral("CompactageBase")), 1);
        // Destroys the compaction while its thread is held, and must return true.
        QVERIFY(FilsActifs::detruitSansAttendre(*loquet, [&] { compactage.reset(); }));
        // The named thread ends on its own, leaving no orphan thread.
        QTRY_COMPARE(FilsActifs::nommes(QStringLiteral("CompactageBase")), 0);
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        // Runs any queued event so that a late termine would be counted; none may come.
        QCoreApplication::processEvents();
        QCOMPARE(fin.size(), 0);
        QVERIFY(!data1.ouverte());
        // A false result means examiner found nothing wrong with the base.
        QVERIFY(!BaseTexte::examiner(natifSQD()));
        // The three rows of init's table 21 are still there.
        QCOMPARE(FabriqueBaseTexte::requete(natifSQD(), "SELECT count(*) FROM \"21\""), QStringList{"3"});
        QCOMPARE(fichiers(), avant);
    }

    // A table that another program keeps busy at the first try, and lets
    // go before the next, is dropped.
    void suppressionAuDeuxiemeEssai()
    {
        const QString base = natifC("Entretien/TextENT.mdb");
        QVERIFY(FabriqueBaseTexte::creer(base, {{"21", rangees(2)}, {"24", {}}}, ancienTampon));
        std::atomic<bool> tenue = false;
        std::atomic<bool> relachee = false;
        // The other program: its write lasts until Data1 closes the base
        // (its lock file goes) to try again.
        QThread* autre = QThread::create([&] {
            // The watch sees every deletion in the folder; Data1's lock file going means Data1
            // closed the base to try again.
            const int veille = inotify_init1(IN_CLOEXEC);
            inotify_add_watch(veille, QFile::encodeName(natifC("Entretien")).constData(), IN_DELETE);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "autre");
                db.setDatabaseName(base);
                db.open();
                // The write lock is taken before tenue is set, so Data1's first attempt always
                // finds the table held.
                QSqlQuery(db).exec("BEGIN IMMEDIATE");
                tenue = true;
                for (bool vu = false; !vu;) {
                    // inotify events vary in length (header plus name), so each is read at its
                    // offset and the next one starts sizeof(inotify_event) + len bytes later;
                    // alignas makes the cast to the header valid.
                    alignas(inotify_event) char tampon[4096];
                    const ssize_t n = ::read(veille, tampon, sizeof tampon);
                    // A failed or empty read ends the watch, so the thread cannot loop forever.
                    if (n <= 0)
                        break;
                    for (ssize_t i = 0; i < n;) {
                        const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
                        if (e->len > 0 && QByteArray(e->name) == "TextENT.ldb")
                            vu = true;
                        i += ssize_t(sizeof(inotify_event) + e->len);
                    }
                }
                // The hold is released only after the lock file's deletion was seen.
                QSqlQuery(db).exec("ROLLBACK");
                relachee = true;
                db.close();
            }
            QSqlDatabase::removeDatabase("autre");
            ::close(veille);
        });
        autre->start();
        QTRY_VERIFY(tenue);
        ControleDonnees data1(BaseTexte::Acces::LectureEcriture, 2000);
        data1.setNomBase(base);
        const ErreurBase erreur = EntretienTables::supprimer(data1, "21");
        // Read before fermer, whose closing of the base also deletes the lock file: a true value
        // means the release happened during supprimer, between its first try and a later one.
        const bool tenueAuPremierEssai = relachee;
        // Closing also lets the thread go if supprimer never closed the base, so the wait below
        // cannot hang on it.
        data1.fermer();
        QVERIFY(autre->wait(60000));
        delete autre;
        QVERIFY2(!erreur, qPrintable(erreur.message));
        QVERIFY(tenueAuPremierEssai);
        QCOMPARE(tablesDe(base), (QStringList{"24", "MAJ"}));
    }

    // ---- The window from the main window ------------------------------------

    void ouverteParLaFenetrePrincipale()
    {
        demarrer();
        QStringList vues;
        QTimer attente;
        // Command20 opens the window modally and the click below returns only once it closes, so a
        // timer polling every 10 ms acts on the window from inside its event loop.
        connect(&attente, &QTimer::timeout, this, [&] {
            auto* fenetre = qobject_cast<BD*>(QApplication::activeModalWidget());
            if (!fenetre || !fenetre->isVisible())
                return;
            attente.stop();
            // The loop condition declares the label, so it stops at the first missing index;
            // visible or not, every name label is recorded.
            for (int i = 1; auto* l = fenetre->findChild<QLabel*>(QStringLiteral("LTab(%1)").arg(i)); ++i)
                vues << l->text();
            QTest::mouseClick(fenetre->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        attente.start(10);
        // After 10 seconds any modal window still open is closed, so a failed lookup cannot leave
        // the click blocked forever.
        QTimer::singleShot(10000, this, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        QTest::mouseClick(f->findChild<QPushButton*>("Command20"), Qt::LeftButton);
        QCOMPARE(vues, (QStringList{"21", "24", "MAJ"}));
        // After closing, no window of this type is left among the main window's children.
        QVERIFY(!f->findChild<BD*>());
        QVERIFY(f->Data1().ouverte() || f->Data1().baseUtilisable());
    }
};

TAVELINX_TEST_MAIN(TstBasesTexte)
#include "tst_bases_texte.moc"
