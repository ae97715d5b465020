// Text databases: opening and refusing files, finding, updating and adding
// texts, chapter tables, the last-change stamp, locks, compaction,
// replacement, the shared data control, and programs writing at once.
#include "AppelsPieges.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "ControleDonnees.h"
#include "EntretienBase.h"
#include "ErreurSql.h"
#include "EnvironnementTest.h"
#include "FabriqueBaseTexte.h"
#include "Horloge.h"
#include "TamponMAJ.h"
#include "UtilisateurOrdinaire.h"
#include "VerrouBase.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <thread>

using FabriqueBaseTexte::Ligne;
using FabriqueBaseTexte::Table;

namespace {
// The fixed time the clock is set to before each test, so every stamp written by the code under
// test is known in advance.
const QDateTime kMoment(QDate(2026, 12, 14), QTime(8, 15, 0));
// The stamp text for kMoment: day/month/year, then "à", then hours:minutes:seconds.
const QString kTampon = QStringLiteral("14/12/2026 à 08:15:00");
// An older stamp that test bases are created with. A write that stamps the base then shows as a
// change, and a refused one as none.
const QString kAncienTampon = QStringLiteral("01/01/2020 à 10:00:00");

// Native path of a file below the folder that plays drive C.
QString natifC(const QString& relatif)
{
    return EnvironnementTest::racineC() + u'/' + relatif;
}

// SHA-256 of the file's whole content. An unreadable or missing file gives the fixed text
// <absent>, so a before/after comparison also catches a file created or removed.
QByteArray empreinte(const QString& natif)
{
    QFile f(natif);
    if (!f.open(QIODevice::ReadOnly))
        return "<absent>";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Creates the missing folders first. A failed open ends only this helper, through QVERIFY, and
// marks the test failed.
void ecrireOctets(const QString& natif, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(natif).absolutePath());
    QFile f(natif);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

// Table names read straight from the engine's schema, sorted, without going through BaseTexte.
QStringList tables(const QString& natif)
{
    return FabriqueBaseTexte::requete(
        natif, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
}

// Each row as Rpage|Texte in insertion order, read directly from the file.
QStringList lignes(const QString& natif, const QString& table)
{
    return FabriqueBaseTexte::requete(natif, QStringLiteral("SELECT Rpage, Texte FROM \"%1\" ORDER BY rowid").arg(table));
}

// The rows of the MAJ table, one string each.
QStringList tampon(const QString& natif)
{
    return FabriqueBaseTexte::requete(natif, "SELECT MAJ FROM MAJ");
}

// A base of chapter 21 whose entries hold the characters that once were
// patterns or broke the query.
const QList<Table> kVuesSpeciales{
    {"21",
     {{"V0101", "texte V0101"}, {"V0102", "texte V0102"}, {"V'01", "texte apostrophe"}, {"V*", "texte étoile"},
      {"V?1", "texte question"}, {"V%1", "texte pourcent"}, {"V_01", "texte souligné"}, {"ÉTÉ1", "texte été"}}}};
}

// A base of many rows of which most were deleted: a compaction shrinks it.
// Whether a process holds a lock on the file of that inode, or waits for
// one blocked in the kernel (a "->" line of /proc/locks).
bool verrouSur(ino_t inode, bool enAttente)
{
    // Without /proc/locks nothing can be seen, and the answer is false.
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    // A lock line names the file as device numbers and inode joined by colons, so the inode is
    // matched between a colon and a space: inode 4711 gives ":4711 ".
    const QByteArray fin = ':' + QByteArray::number(quint64(inode)) + ' ';
    // A waiting line holds "-> FLOCK" and so also contains "FLOCK". With enAttente false, a lock
    // either held or waited for counts.
    for (const QByteArray& ligne : locks.readAll().split('\n'))
        if (ligne.contains(enAttente ? "-> FLOCK" : "FLOCK") && ligne.contains(fin))
            return true;
    return false;
}

void baseACompacter(const QString& f)
{
    // A hundred rows of 2000 characters, all but the first two then deleted. The file keeps its
    // size with mostly free pages, which a compaction gives back.
    QList<Ligne> beaucoup;
    for (int i = 0; i < 100; ++i)
        beaucoup.append({QStringLiteral("V%1").arg(i), QString(2000, u'x')});
    QVERIFY(FabriqueBaseTexte::creer(f, {{"21", beaucoup}}, kAncienTampon));
    // A statement without result rows answers an empty list, so isEmpty stands for success here.
    QVERIFY(FabriqueBaseTexte::requete(f, "DELETE FROM \"21\" WHERE rowid > 2").isEmpty());
}

class TstBaseTexte : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        // Every stamp written during a test comes from this fixed moment.
        Horloge::fixer(kMoment);
    }
    void cleanup() { Horloge::fixer(QDateTime()); }

    // Each kind of file that must be refused, with the code every way in must give. The kinds
    // after "dossier" start as sound bases and are then spoilt by one statement.
    void fichiersQuiNeSontPasDesBases_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<int>("code");
        QTest::newRow("absent") << "absent" << int(CodeBase::FichierAbsent);
        QTest::newRow("vide") << "vide" << int(CodeBase::PasUneBase);
        QTest::newRow("texte") << "texte" << int(CodeBase::PasUneBase);
        // The engine's 16-byte header followed by filler: a header with no valid page behind it.
        QTest::newRow("en-tête seul") << "entete" << int(CodeBase::PasUneBase);
        QTest::newRow("dossier") << "dossier" << int(CodeBase::PasUneBase);
        QTest::newRow("autre table") << "autre" << int(CodeBase::PasUneBase);
        QTest::newRow("table sans Texte") << "sanstexte" << int(CodeBase::PasUneBase);
        // A trigger that would empty MAJ on each insert into chapter 21.
        QTest::newRow("déclencheur") << "declencheur" << int(CodeBase::PasUneBase);
        // Rows that "WHERE rowid = ?" would no longer tell apart.
        QTest::newRow("colonne rowid") << "rowid" << int(CodeBase::PasUneBase);
        QTest::newRow("colonne OID") << "oid" << int(CodeBase::PasUneBase);
        QTest::newRow("colonne _rowid_ dans MAJ") << "_rowid_" << int(CodeBase::PasUneBase);
        // A WITHOUT ROWID table has no row number at all.
        QTest::newRow("table sans numéro de ligne") << "sansrowid" << int(CodeBase::PasUneBase);
    }
    void fichiersQuiNeSontPasDesBases()
    {
        QFETCH(QString, genre);
        QFETCH(int, code);
        const QString f = natifC("Tavelinx/Vuzaz/Programmes/TextABC.mdb");
        QDir().mkpath(QFileInfo(f).absolutePath());
        // "absent" makes nothing; "dossier" puts a folder where the base file should be.
        if (genre == "vide") {
            ecrireOctets(f, {});
        } else if (genre == "texte") {
            ecrireOctets(f, "C:\\Tavelinx\\21\r\nV0101\r\n");
        } else if (genre == "entete") {
            ecrireOctets(f, QByteArray("SQLite format 3\0", 16) + QByteArray(600, '\x5A'));
        } else if (genre == "dossier") {
            QDir().mkpath(f);
        } else if (genre != "absent") {
            // A sound base first, so the one statement below is all that is wrong with it.
            QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
            const QMap<QString, QString> sql{
                {"autre", "CREATE TABLE reglages (cle TEXT, valeur TEXT)"},
                {"sanstexte", "CREATE TABLE \"24\" (Rpage TEXT)"},
                {"declencheur", "CREATE TRIGGER t AFTER INSERT ON \"21\" BEGIN DELETE FROM MAJ; END"},
                {"rowid", "ALTER TABLE \"21\" ADD COLUMN rowid INTEGER DEFAULT 1"},
                {"oid", "CREATE TABLE \"24\" (Rpage TEXT, Texte TEXT, OID INTEGER)"},
                {"_rowid_", "ALTER TABLE MAJ ADD COLUMN _rowid_ INTEGER"},
                {"sansrowid", "CREATE TABLE \"24\" (Rpage TEXT PRIMARY KEY, Texte TEXT) WITHOUT ROWID"},
            };
            QVERIFY(FabriqueBaseTexte::requete(f, sql.value(genre)).isEmpty());
        }
        // Taken after the setup, so the checks below prove the refusals wrote nothing.
        const QByteArray avant = empreinte(f);

        BaseTexte base;
        // Opening, examining, compacting and the data control all give the same code for the same
        // file.
        QVERIFY(!base.ouvrir(f));
        QCOMPARE(int(base.erreur().code), code);
        QVERIFY2(base.erreur().message.contains(f), qPrintable(base.erreur().message));
        QVERIFY(!base.ouverte());
        // After a refused open, a write reports that the base is not open rather than repeating
        // the open's reason.
        QVERIFY(!base.AjouteTexte({"21", "V0101"}, "x", kMoment));
        QCOMPARE(int(base.erreur().code), int(CodeBase::PasOuverte));
        QCOMPARE(int(BaseTexte::examiner(f).code), code);
        QCOMPARE(int(EntretienBase::Compacte(f).code), code);

        ControleDonnees data1;
        data1.setNomBase(f);
        QVERIFY(!data1.baseUtilisable());
        QCOMPARE(int(data1.erreur().code), code);
        QVERIFY(!data1.AjouteTexte({"21", "V0101"}, "x"));

        // Never touched, and no lock file left beside it.
        QCOMPARE(empreinte(f), avant);
        QVERIFY(!QFileInfo::exists(VerrouBase::fichierVerrou(f)));
        // Nothing lies beside the base file itself, so no journal or lock file was made. For
        // "absent" and "dossier" the folder holds no file at all.
        QCOMPARE(QDir(QFileInfo(f).absolutePath()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
                 genre == "absent" || genre == "dossier" ? 0 : 1);
    }

    // A base whose log, shared-memory or rollback file is a link (to a
    // file elsewhere, absent here) cannot be used: every way in refuses it
    // and says why, in French, naming the base.
    void compagnonEnLien_data()
    {
        QTest::addColumn<QString>("suffixe");
        QTest::newRow("journal WAL") << "-wal";
        QTest::newRow("mémoire partagée") << "-shm";
        QTest::newRow("journal d'annulation") << "-journal";
    }
    void compagnonEnLien()
    {
        QFETCH(QString, suffixe);
        const QString f = natifC("Tavelinx/TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "un"}}}}));
        // The -wal and -shm files belong to WAL mode, so those rows switch the base to it. The
        // rollback-journal row keeps the default mode.
        if (suffixe != "-journal")
            QCOMPARE(FabriqueBaseTexte::requete(f, "PRAGMA journal_mode=WAL"), QStringList{"wal"});
        // The link points to a file that does not exist, in the same test folder.
        QVERIFY(QFile::link(natifC("ailleurs") + suffixe, f + suffixe));

        // The first use that needs the file tells why it cannot.
        ControleDonnees data1;
        data1.setNomBase(f);
        const bool utilisable = data1.baseUtilisable();
        // Either the check refuses the base or, if it passes, the first add does. Both leave the
        // reason in erreur().
        QVERIFY(!utilisable || !data1.AjouteTexte({"21", "V0102"}, "x").has_value());
        const QString message = data1.erreur().message;
        QVERIFY2(message.contains(
                     QStringLiteral("le fichier TextABC.mdb%1 de la base de donnée %2 est un lien").arg(suffixe, f)),
                 qPrintable(message));
        // No English text from the engine leaks into the message.
        QVERIFY2(!message.contains("unable", Qt::CaseInsensitive), qPrintable(message));
        // The engine did not follow the link and create its target.
        QVERIFY(!QFileInfo::exists(natifC("ailleurs") + suffixe));
    }

    void nouvelleBaseVideEstUtilisable()
    {
        // The code is upper-cased into the file name.
        const QString windows = "C:\\Tavelinx\\Vuzaz\\Programmes\\" + BaseTexte::nomFichierBase("abc");
        QCOMPARE(windows, "C:\\Tavelinx\\Vuzaz\\Programmes\\TextABC.mdb");
        // CreeBase answers an error that is empty on success, so its negation means it worked.
        QVERIFY(!BaseTexte::CreeBase(windows));
        const QString natif = natifC("Tavelinx/Vuzaz/Programmes/TextABC.mdb");
        QVERIFY(QFileInfo::exists(natif));
        QVERIFY(!BaseTexte::examiner(natif));

        const QByteArray avant = empreinte(natif);
        const ErreurBase deNouveau = BaseTexte::CreeBase(windows);
        // A second creation is refused, and the fingerprint shows the first base was not
        // overwritten.
        QCOMPARE(deNouveau.code, CodeBase::FichierExistant);
        QCOMPARE(empreinte(natif), avant);

        ControleDonnees data1;
        data1.setNomBase(windows);
        QVERIFY(data1.baseUtilisable());
        QCOMPARE(data1.CodeProprietaire(), "ABC");
        // A new base holds no table at all, not even MAJ, so reading the stamp fails with
        // TableAbsente.
        QCOMPARE(data1.base().tablesComptees()->size(), 0);
        QVERIFY(!data1.LitMAJ());
        QCOMPARE(data1.erreur().code, CodeBase::TableAbsente);
        QVERIFY(!data1.ChargeTexte({"21", "V0101"}));
        QCOMPARE(data1.erreur().numeroJet(), 3078);
    }

    void premierAjoutCreeLaTable()
    {
        const QString f = natifC("TextSQD.mdb");
        QVERIFY(!BaseTexte::CreeBase(f));
        ControleDonnees data1;
        // Counts each baseModifiee the control emits.
        QSignalSpy modifiee(&data1, &ControleDonnees::baseModifiee);
        data1.setNomBase(f);

        // An RTF body with backslash escapes is stored and read back exactly as given.
        const QString rtf = FabriqueBaseTexte::rtf("Vanne d'arr\\'eat");
        const auto ajout = data1.AjouteTexte({"21", "V0101"}, rtf);
        QVERIFY(ajout);
        // The first add to a chapter creates its table, says so in the answer, and signals one
        // change.
        QVERIFY(ajout->tableCreee);
        QVERIFY(!ajout->ligneExistait);
        QCOMPARE(ajout->tampon, kTampon);
        QCOMPARE(modifiee.count(), 1);
        // What the file holds, read without the layer.
        QCOMPARE(tables(f), (QStringList{"21", "MAJ"}));
        QCOMPARE(lignes(f, "21"), QStringList{"V0101|" + rtf});
        QCOMPARE(tampon(f), QStringList{kTampon});
        // The created chapter table has exactly the two columns Rpage and Texte.
        QCOMPARE(FabriqueBaseTexte::requete(f, "SELECT name FROM pragma_table_info('21')"),
                 (QStringList{"Rpage", "Texte"}));

        // The next view of the chapter finds the table.
        Horloge::fixer(kMoment.addSecs(61));
        const auto second = data1.AjouteTexte({"21", "V0102"}, rtf);
        QVERIFY(second && !second->tableCreee);
        QCOMPARE(tampon(f), QStringList{"14/12/2026 à 08:16:01"});
        QCOMPARE(*data1.LitMAJ(), "14/12/2026 à 08:16:01");

        // The control is left on the text as stored, for change tracking.
        QVERIFY(data1.MetAJourTexte({"21", "v0102"}, rtf + " "));
        QCOMPARE(data1.source(), SourceEnregistrements::deTexte({"21", "v0102"}));
        // The stored text is one character longer, the added space.
        QCOMPARE(data1.champ("TEXTE")->toString().size(), rtf.size() + 1);
        QCOMPARE(*data1.ChargeTexte({"21", "V0102"}), rtf + " ");
        QCOMPARE(data1.champ("RPage")->toString(), "v0102");
    }

    void uneEntreeNeToucheQueSaLigne_data()
    {
        // Entries made of characters that are wildcards in LIKE or GLOB patterns, or that differ
        // from the stored entry only by case, accented letters included.
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("texte");
        QTest::newRow("apostrophe") << "V'01" << "texte apostrophe";
        QTest::newRow("étoile") << "V*" << "texte étoile";
        QTest::newRow("point d'interrogation") << "V?1" << "texte question";
        QTest::newRow("pourcent") << "V%1" << "texte pourcent";
        QTest::newRow("souligné") << "V_01" << "texte souligné";
        QTest::newRow("autre casse") << "v0102" << "texte V0102";
        QTest::newRow("accents, autre casse") << "été1" << "texte été";
    }
    void uneEntreeNeToucheQueSaLigne()
    {
        QFETCH(QString, entree);
        QFETCH(QString, texte);
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, kVuesSpeciales, kAncienTampon));
        const QStringList avant = lignes(f, "21");

        BaseTexte base;
        QVERIFY2(base.ouvrir(f), qPrintable(base.erreur().message));
        const auto lue = base.trouveTexte({"21", entree});
        QVERIFY2(lue, qPrintable(base.erreur().message));
        QCOMPARE(*lue->texte, texte);

        QVERIFY(base.MetAJourTexte({"21", entree}, "nouveau", kMoment));
        QStringList attendu = avant;
        // The stored spelling from the find locates the row that should change. Every other row
        // must stay as it was.
        const qsizetype i = avant.indexOf(lue->rpage + "|" + texte);
        QVERIFY(i >= 0);
        attendu[i] = entree + "|nouveau"; // the entry as given replaces the stored spelling
        QCOMPARE(lignes(f, "21"), attendu);

        // An add of that entry rewrites the same row: no second row.
        const auto ajout = base.AjouteTexte({"21", entree}, "encore", kMoment);
        // An add on an existing entry rewrites that row: ligneExistait is set and the row count
        // stays the same.
        QVERIFY(ajout && ajout->ligneExistait);
        attendu[i] = entree + "|encore";
        QCOMPARE(lignes(f, "21"), attendu);
        // Both changes stamp the base with the fixed moment.
        QCOMPARE(tampon(f), QStringList{kTampon});

        // A pattern-like entry with no row of its own reaches none.
        QVERIFY(!base.trouveTexte({"21", "V*1"}));
        QCOMPARE(base.erreur().code, CodeBase::PasDeLigne);
        // V% is matched as written, so no row changes.
        QVERIFY(!base.MetAJourTexte({"21", "V%"}, "perdu", kMoment));
        QCOMPARE(lignes(f, "21"), attendu);
    }

    void colonneRowidAjouteeApresOuverture()
    {
        // Another program gives the chapter a column "rowid" holding 1 in
        // every row while the base is open: the change that follows is
        // refused, and no row is rewritten.
        const QString f = natifC("TextABC.mdb");
        // Three rows, so a rowid column holding 1 in each makes them all look alike.
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "un"}, {"V0102", "deux"}, {"V0103", "trois"}}}},
                                         kAncienTampon));
        BaseTexte base;
        QVERIFY2(base.ouvrir(f), qPrintable(base.erreur().message));
        QVERIFY(base.trouveTexte({"21", "V0102"}));
        QVERIFY(FabriqueBaseTexte::requete(f, "ALTER TABLE \"21\" ADD COLUMN rowid INTEGER DEFAULT 1").isEmpty());
        const QStringList avant = lignes(f, "21");

        // The change is refused as though the file were not a base, since its rows can no longer
        // be told apart by row number.
        QVERIFY(!base.MetAJourTexte({"21", "V0102"}, "nouveau", kMoment));
        QCOMPARE(base.erreur().code, CodeBase::PasUneBase);
        QVERIFY(!base.AjouteTexte({"21", "V0102"}, "nouveau", kMoment));
        QCOMPARE(lignes(f, "21"), avant);
        // No new stamp either: the refused change left the base as it was.
        QCOMPARE(tampon(f), QStringList{kAncienTampon});
    }

    void doublonsEtTextesNuls()
    {
        const QString f = natifC("TextABC.mdb");
        // Two entries that differ only in case, and one row whose text is null.
        QVERIFY(FabriqueBaseTexte::creer(
            f, {{"21", {{"V0101", "premier"}, {"v0101", "second"}, {"V0102", std::nullopt}}}}, kAncienTampon));
        ControleDonnees data1;
        data1.setNomBase(f);
        // With two matching rows the first stored one is read, and only that row is updated.
        QCOMPARE(*data1.ChargeTexte({"21", "V0101"}), "premier");
        QVERIFY(data1.MetAJourTexte({"21", "V0101"}, "changé"));
        QCOMPARE(lignes(f, "21"), (QStringList{"V0101|changé", "v0101|second", "V0102|<NULL>"}));

        // A row without text shows as nothing to load; adding fills that row.
        QVERIFY(!data1.ChargeTexte({"21", "V0102"}));
        QCOMPARE(data1.erreur().code, CodeBase::TexteNul);
        const auto ajout = data1.AjouteTexte({"21", "V0102"}, "rempli");
        // The add finds the null row and fills it, creating neither a row nor a table.
        QVERIFY(ajout && ajout->ligneExistait && !ajout->tableCreee);
        QCOMPARE(lignes(f, "21"), (QStringList{"V0101|changé", "v0101|second", "V0102|rempli"}));
    }

    // An import never copies into a table that is there (in any letter
    // case) nor merges into one that is not: refused, the base unchanged.
    void importRefuseSelonLaTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("fusion");
        QTest::addColumn<int>("code");
        QTest::newRow("copie dans une table présente") << "21" << false << int(CodeBase::TableExistante);
        QTest::newRow("copie dans une table présente, autre casse") << "5A" << false << int(CodeBase::TableExistante);
        QTest::newRow("fusion dans une table absente") << "32" << true << int(CodeBase::TableAbsente);
    }
    void importRefuseSelonLaTable()
    {
        QFETCH(QString, table);
        QFETCH(bool, fusion);
        QFETCH(int, code);
        const QString f = natifC("TextABC.mdb");
        // The base has chapters 21 and 5a. The "5A" row shows that the existing-table test ignores
        // letter case.
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V1", "gardé"}}}, {"5a", {{"V1", " "}}}}, kAncienTampon));
        const QByteArray avant = empreinte(f);
        ControleDonnees data1;
        data1.setNomBase(f);
        QVERIFY(data1.baseUtilisable());
        const QList<LigneTexte> source{{0, "V1", QStringLiteral("source")}, {0, "V2", QStringLiteral("deux")}};
        QVERIFY(!EntretienBase::ImporteLignes(data1.base(), table, source,
                                              fusion ? EntretienBase::ModeImport::Fusion
                                                     : EntretienBase::ModeImport::Copie));
        QCOMPARE(int(data1.base().erreur().code), code);
        data1.setNomBase(QString());
        // The base file is byte for byte as before the refused import.
        QCOMPARE(empreinte(f), avant);
    }

    // The rows show a name refused when it is empty, longer than four characters, holding anything
    // but ASCII letters and digits, or naming the stamp table or an engine table.
    void nomsDeTableRefusesAvantToutSql_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("vide") << "";
        QTest::newRow("point-virgule") << "21;";
        QTest::newRow("injection") << "21\" ; DROP TABLE \"21";
        QTest::newRow("blanc") << "2 1";
        QTest::newRow("cinq caractères") << "21000";
        QTest::newRow("apostrophe") << "21'";
        QTest::newRow("accent") << "é1";
        QTest::newRow("table des dates") << "maj";
        QTest::newRow("moteur") << "sqlite_master";
    }
    void nomsDeTableRefusesAvantToutSql()
    {
        QFETCH(QString, nom);
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        const QByteArray avant = empreinte(f);
        BaseTexte base;
        QVERIFY(base.ouvrir(f));
        // Every call below must stop at the name check and report NomDeTableInvalide with the name
        // in its message.
        QVERIFY(!BaseTexte::nomDeTableAta(nom));
        QVERIFY(!base.trouveTexte({nom, "V0101"}));
        QCOMPARE(base.erreur().code, CodeBase::NomDeTableInvalide);
        QVERIFY(base.erreur().message.contains(nom));
        QVERIFY(!base.AjouteTexte({nom, "V0101"}, "x", kMoment));
        QCOMPARE(base.erreur().code, CodeBase::NomDeTableInvalide);
        QVERIFY(!base.MetAJourTexte({nom, "V0101"}, "x", kMoment));
        QVERIFY(!base.CreeTableAta(nom, kMoment));
        QCOMPARE(base.erreur().code, CodeBase::NomDeTableInvalide);
        QVERIFY(!base.lignes(nom));
        base.fermer();
        // Nothing reached the file.
        QCOMPARE(empreinte(f), avant);
    }

    void codesAtaAcceptes()
    {
        // MAJ1 passes: only the stamp table's exact name is refused, not names that start with it.
        for (const char* nom : {"2", "21", "21A", "ab12", "MA", "MAJ1"})
            QVERIFY2(BaseTexte::nomDeTableAta(QString::fromLatin1(nom)), nom);
    }

    void changementRateNeMarquePas_data()
    {
        QTest::addColumn<QString>("ata");
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<bool>("ajout");
        QTest::addColumn<int>("code");
        // Each failing change with the code it must give. The last entry is one character past the
        // 100 that fit.
        QTest::newRow("mise à jour sans ligne") << "21" << "V0199" << "x" << false << int(CodeBase::PasDeLigne);
        QTest::newRow("mise à jour sans table") << "24" << "V0101" << "x" << false << int(CodeBase::TableAbsente);
        QTest::newRow("texte vide") << "21" << "V0101" << "" << false << int(CodeBase::ChaineVide);
        QTest::newRow("ajout vide") << "21" << "V0103" << "" << true << int(CodeBase::ChaineVide);
        QTest::newRow("entrée vide") << "21" << "" << "x" << true << int(CodeBase::ChaineVide);
        QTest::newRow("entrée de 101 caractères") << "21" << QString(101, u'M') << "x" << true
                                                   << int(CodeBase::ChampTropPetit);
    }
    void changementRateNeMarquePas()
    {
        QFETCH(QString, ata);
        QFETCH(QString, entree);
        QFETCH(QString, rtf);
        QFETCH(bool, ajout);
        QFETCH(int, code);
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        ControleDonnees data1;
        QSignalSpy modifiee(&data1, &ControleDonnees::baseModifiee);
        data1.setNomBase(f);
        const auto fait = ajout ? data1.AjouteTexte({ata, entree}, rtf) : data1.MetAJourTexte({ata, entree}, rtf);
        QVERIFY(!fait);
        QCOMPARE(int(data1.erreur().code), code);
        QVERIFY(!data1.erreur().message.isEmpty());
        // A refused change emits no baseModifiee, keeps the old stamp and creates no table, not
        // even chapter 24.
        QCOMPARE(modifiee.count(), 0);
        QCOMPARE(tampon(f), QStringList{kAncienTampon});
        QCOMPARE(lignes(f, "21"), QStringList{"V0101|a"});
        QCOMPARE(tables(f), (QStringList{"21", "MAJ"}));
    }

    void entreeDeCentCaracteres()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(!BaseTexte::CreeBase(f));
        BaseTexte base;
        QVERIFY(base.ouvrir(f));
        // 7 letters plus 93 é make 100 characters, the limit, though each é takes two bytes in
        // UTF-8: the limit counts characters.
        const QString entree = "MESSAGE" + QString(93, u'é');
        QVERIFY(base.AjouteTexte({"21", entree}, "x", kMoment));
        // The upper-cased search, É included, finds the row, which keeps the spelling it was added
        // with.
        QCOMPARE(base.trouveTexte({"21", entree.toUpper()})->rpage, entree);
    }

    void baseEnLectureSeule()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        BaseTexte base;
        // Opened read-only, with 200 as the wait allowed for the base's lock.
        QVERIFY(base.ouvrir(f, BaseTexte::Acces::LectureSeule, 200));
        QCOMPARE(*base.trouveTexte({"21", "V0101"})->texte, "a");
        QVERIFY(!base.MetAJourTexte({"21", "V0101"}, "b", kMoment));
        QCOMPARE(base.erreur().code, CodeBase::LectureSeule);
        // Marking the stamp is refused the same way.
        QVERIFY(!base.MarqueMAJ(kMoment));
        QCOMPARE(tampon(f), QStringList{kAncienTampon});
    }

    // A base whose mode forbids its owner to write is read-only, for the
    // administrator too: every writer refuses it and the file stays as it was.
    void baseEnLectureSeuleParSesDroits_data()
    {
        QTest::addColumn<QString>("ecrivain");
        QTest::addColumn<QString>("refus");
        for (const char* ecrivain : {"MetAJourTexte", "AjouteTexte", "CreeTableAta", "SupprimeTable", "MarqueMAJ",
                                     "RecleLignes", "ImporteLignes"})
            QTest::newRow(ecrivain) << ecrivain << "est en lecture seule : elle ne peut pas être modifiée.";
        QTest::newRow("RemplaceBase") << "RemplaceBase"
                                      << "est en lecture seule : elle ne peut pas être remplacée.";
        QTest::newRow("Compacte") << "Compacte"
                                  << "est en lecture seule : elle ne peut pas être compactée.";
    }
    void baseEnLectureSeuleParSesDroits()
    {
        QFETCH(QString, ecrivain);
        QFETCH(QString, refus);
        const QString f = natifC("Base/TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        const QString autre = natifC("autre.mdb");
        QVERIFY(FabriqueBaseTexte::creer(autre, {{"21", {{"V0101", "b"}}}}, kTampon));
        // Read bits only, for owner, group and others.
        QVERIFY(QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QByteArray avant = empreinte(f);
        ErreurBase erreur;
        if (ecrivain == "RemplaceBase") {
            erreur = EntretienBase::RemplaceBase(f, autre);
        } else if (ecrivain == "Compacte") {
            erreur = EntretienBase::Compacte(f);
        } else {
            BaseTexte base;
            QVERIFY(base.ouvrir(f));
            // Reading stays possible.
            QCOMPARE(*base.trouveTexte({"21", "V0101"})->texte, "a");
            bool fait = false;
            if (ecrivain == "MetAJourTexte")
                fait = bool(base.MetAJourTexte({"21", "V0101"}, "changé", kMoment));
            else if (ecrivain == "AjouteTexte")
                fait = bool(base.AjouteTexte({"24", "V2401"}, "ajouté", kMoment));
            else if (ecrivain == "CreeTableAta")
                fait = base.CreeTableAta("24", kMoment);
            else if (ecrivain == "SupprimeTable")
                fait = base.SupprimeTable("21");
            else if (ecrivain == "MarqueMAJ")
                fait = base.MarqueMAJ(kMoment);
            else if (ecrivain == "RecleLignes")
                fait = bool(base.RecleLignes("21", {{"V0101", "V0102"}}, [] { return true; }));
            else if (ecrivain == "ImporteLignes")
                fait = bool(EntretienBase::ImporteLignes(base, "24", {{0, "V1", QStringLiteral("importé")}},
                                                         EntretienBase::ModeImport::Copie));
            QVERIFY(!fait);
            erreur = base.erreur();
        }
        QCOMPARE(erreur.code, CodeBase::LectureSeule);
        QVERIFY2(erreur.message.contains(refus), qPrintable(erreur.message));
        QCOMPARE(empreinte(f), avant);
        // Only the base remains in its folder: no lock, journal or copy was left by any of the
        // refused writers.
        QCOMPARE(QDir(natifC("Base")).entryList(QDir::Files | QDir::Hidden), QStringList{"TextABC.mdb"});
    }

    // A base whose folder refuses its user new files (the engine makes its
    // rollback file there): the text is refused, and the reason names the
    // folder and why, as for any file the programs cannot write there. The
    // superuser writes in any folder: it runs the writer as an ordinary
    // user.
    void dossierSansEcriture()
    {
        // When an ordinary user is available, the writer runs as that user in another process.
        // Otherwise it runs in this one.
        const bool enfant = UtilisateurOrdinaire::disponible();
        std::optional<UtilisateurOrdinaire::Dossier> utilisateur;
        if (enfant) {
            utilisateur.emplace();
            QVERIFY(utilisateur->pret());
        }
        const QString dossier = enfant ? utilisateur->chemin("Bases") : natifC("Bases");
        const QString f = dossier + "/TextABC.mdb";
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        // The folder and base go to that user, so only the folder's missing write bit stands in
        // the way.
        if (enfant)
            for (const QString& n : {dossier, f})
                QCOMPARE(
                    ::chown(QFile::encodeName(n).constData(), UtilisateurOrdinaire::uid, UtilisateurOrdinaire::gid), 0);
        const QByteArray avant = empreinte(f);
        // Read and search for everyone, write for no one.
        const QFile::Permissions lecture = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(dossier, lecture));
        const QString raison = "Donnée non enregistrée : le dossier « " + dossier
                               + " » ne peut pas être écrit : accès refusé.";
        if (enfant) {
            // The writer program adds entry V0 (prefix V, one entry) and reports each failure on
            // its error output, prefixed with the entry.
            const UtilisateurOrdinaire::Issue issue = UtilisateurOrdinaire::executer("ecrivain_textes", {f, "V", "1"},
                                                                                     *utilisateur);
            QCOMPARE(issue.code, 4);
            QCOMPARE(issue.erreurs, "ajout V0 : " + raison + "\n");
        } else {
            BaseTexte base;
            QVERIFY(base.ouvrir(f));
            QVERIFY(!base.AjouteTexte({"21", "V0102"}, "b", kMoment));
            QCOMPARE(base.erreur().code, CodeBase::LectureSeule);
            QCOMPARE(base.erreur().message, raison);
        }
        QVERIFY(QFile::setPermissions(dossier, lecture | QFileDevice::WriteOwner));
        QCOMPARE(empreinte(f), avant);
        QCOMPARE(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{"TextABC.mdb"});
    }

    // A write that another program's reading keeps from ending is undone
    // and told, never reported as done.
    void validationEmpecheeParUnLecteur()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        BaseTexte base;
        // A wait of only 100, so the blocked commit fails quickly instead of waiting out the
        // reader.
        QVERIFY(base.ouvrir(f, BaseTexte::Acces::LectureEcriture, 100));
        {
            QSqlDatabase lecteur = QSqlDatabase::addDatabase("QSQLITE", "lecteur");
            lecteur.setDatabaseName(f);
            QVERIFY(lecteur.open());
            QSqlQuery lecture(lecteur);
            // An open read transaction with a statement on a row holds a shared lock, which keeps
            // the write from committing.
            QVERIFY(lecture.exec("BEGIN"));
            QVERIFY(lecture.exec("SELECT Rpage FROM \"21\""));
            QVERIFY(lecture.next());
            QVERIFY(!base.MetAJourTexte({"21", "V0101"}, "changé", kMoment));
            QCOMPARE(base.erreur().code, CodeBase::BaseOccupee);
            // The statement is finished before COMMIT so the read transaction can end.
            lecture.finish();
            QVERIFY(lecture.exec("COMMIT"));
        }
        // The connection is removed only after its QSqlDatabase and QSqlQuery have left scope, as
        // Qt requires.
        QSqlDatabase::removeDatabase("lecteur");
        // Nothing of it stays, even once the reader is gone.
        QCOMPARE(*base.trouveTexte({"21", "V0101"})->texte, "a");
        base.fermer();
        QCOMPARE(lignes(f, "21"), QStringList{"V0101|a"});
        QCOMPARE(tampon(f), QStringList{kAncienTampon});
    }

    // A replacement that the disk refuses at any step leaves the base
    // whole, says why in French, and leaves no copy behind.
    void remplacementRefuseParLeDisque_data()
    {
        // Each row makes one system call fail with one errno for the copy being put in place. The
        // last column is the French wording expected for that case.
        QTest::addColumn<QString>("appel");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("raison");
        QTest::newRow("copie non écrite sur le disque")
            << "sync" << EIO << "(erreur de lecture ou d'écriture sur le disque)";
        QTest::newRow("disque plein") << "rename" << ENOSPC << "(disque plein)";
        QTest::newRow("disque en lecture seule") << "rename" << EROFS << "(lecture seule)";
        QTest::newRow("permission refusée") << "rename" << EACCES << "(permission refusée)";
    }
    void remplacementRefuseParLeDisque()
    {
        QFETCH(QString, appel);
        QFETCH(int, code);
        QFETCH(QString, raison);
        const QString locale = natifC("Base/TextABC.mdb");
        const QString serveur = natifC("telechargee.mdb");
        QVERIFY(FabriqueBaseTexte::creer(locale, {{"21", {{"V1", "ancien"}}}}, kAncienTampon));
        QVERIFY(FabriqueBaseTexte::creer(serveur, {{"21", {{"V1", "nouveau"}}}}, kTampon));
        const QByteArray avant = empreinte(locale);
        AppelsPieges appels;
        // The downloaded copy is staged under a name ending in .remplacement, and only calls on
        // that name fail.
        const auto copie = [](const QString& natif) { return natif.endsWith(".remplacement"); };
        if (appel == "sync")
            appels.synchro = [&](const QString& n) { return copie(n) ? code : 0; };
        else
            appels.renommage = [&](const QString& de, const QString&) { return copie(de) ? code : 0; };
        const ErreurBase e = EntretienBase::RemplaceBase(locale, serveur);
        QVERIFY(e);
        QVERIFY2(e.message.contains("n'a pas pu être remplacée " + raison), qPrintable(e.message));
        QCOMPARE(empreinte(locale), avant);
        // The failed copy was removed, leaving only the base.
        QCOMPARE(QDir(natifC("Base")).entryList(QDir::Files | QDir::Hidden), QStringList{"TextABC.mdb"});
    }

    // A compaction whose copy the disk damages or refuses, on the same file
    // system or another, leaves the base as it was and says why.
    void compactageRefuseParLeDisque_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("copie abîmée en s'écrivant") << "abimee"
                                                    << "Compactage non complètement terminé";
        QTest::newRow("copie non écrite sur le disque")
            << "synchro"
            << "Compactage impossible pour %1 : erreur de lecture ou d'écriture sur le disque.";
        QTest::newRow("disque plein au remplacement") << "plein"
                                                      << "n'a pas pu être remplacée (disque plein)";
        QTest::newRow("autre disque, copie abîmée en chemin") << "autreDisqueAbimee"
                                                              << "(copie abîmée :";
        QTest::newRow("autre disque plein") << "autreDisquePlein"
                                            << "n'a pas pu être remplacée (disque plein)";
    }
    void compactageRefuseParLeDisque()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        const QString f = natifC("Base/TextABC.mdb");
        baseACompacter(f);
        const QByteArray avant = empreinte(f);
        AppelsPieges appels;
        // The compaction's copy is recognised by its compactage- prefix.
        const auto copie = [](const QString& n) { return QFileInfo(n).fileName().startsWith("compactage-"); };
        // Overwrites the first 4096 bytes with z, ruining the engine's header and first page.
        const auto abimer = [](const QString& n) {
            QFile fichier(n);
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            fichier.seek(0);
            fichier.write(QByteArray(4096, 'z'));
        };
        if (cas == "abimee") {
            // The copy is damaged just as it is flushed, so only a check made after writing can
            // see it.
            appels.synchro = [&](const QString& n) {
                if (copie(n))
                    abimer(n);
                return 0;
            };
        } else if (cas == "synchro") {
            appels.synchro = [&](const QString& n) { return copie(n) ? EIO : 0; };
        } else if (cas == "plein") {
            // The copy's rename over the base fails as on a full disk.
            appels.renommage = [&](const QString& de, const QString&) { return copie(de) ? ENOSPC : 0; };
        } else {
            // EXDEV makes the rename behave as if the copy were on another file system. This
            // forces the path that first copies it beside the base.
            appels.renommage = [&](const QString& de, const QString&) {
                if (!copie(de))
                    return 0;
                if (cas == "autreDisqueAbimee")
                    abimer(de);
                return EXDEV;
            };
            // On that path the copy beside the base has a name starting with a dot, and writes to
            // it fail as on a full disk.
            if (cas == "autreDisquePlein")
                appels.ecriture = [](const QString& n) { return QFileInfo(n).fileName().startsWith(".") ? ENOSPC : 0; };
        }
        const ErreurBase e = EntretienBase::Compacte(f);
        QVERIFY(e);
        // Only the synchro reason holds the base path, and it is filled in before the search.
        QVERIFY2(e.message.contains(raison.contains("%1") ? raison.arg(f) : raison), qPrintable(e.message));
        QCOMPARE(empreinte(f), avant);
        QCOMPARE(QDir(natifC("Base")).entryList(QDir::Files | QDir::Hidden), QStringList{"TextABC.mdb"});
    }

    // The compacted copy is on the disk before it takes the base's place,
    // and the folder after; from another file system it comes through a
    // copy beside the base, whole.
    void compactageEcritSurLeDisque_data()
    {
        QTest::addColumn<bool>("autreDisque");
        QTest::newRow("même disque") << false;
        QTest::newRow("autre disque") << true;
    }
    void compactageEcritSurLeDisque()
    {
        QFETCH(bool, autreDisque);
        const QString f = natifC("Base/TextABC.mdb");
        baseACompacter(f);
        const qint64 taille = QFileInfo(f).size();
        AppelsPieges appels;
        // The copy's rename answers EXDEV, so the copy goes through a second file beside the base.
        if (autreDisque)
            appels.renommage = [](const QString& de, const QString&) {
                return QFileInfo(de).fileName().startsWith("compactage-") ? EXDEV : 0;
            };
        QVERIFY(!EntretienBase::Compacte(f));
        QVERIFY(QFileInfo(f).size() < taille);
        QCOMPARE(lignes(f, "21"), (QStringList{"V0|" + QString(2000, u'x'), "V1|" + QString(2000, u'x')}));
        QCOMPARE(QDir(natifC("Base")).entryList(QDir::Files | QDir::Hidden), QStringList{"TextABC.mdb"});
        // Journal lines read "rename <from> <to>". The last rename onto the base is the one that
        // put the compacted copy in place.
        qsizetype renommage = -1;
        for (qsizetype i = 0; i < appels.journal.size(); ++i)
            if (appels.journal[i].startsWith("rename ") && appels.journal[i].endsWith(" " + f))
                renommage = i;
        // Must be past the first line, so a sync can come before it.
        QVERIFY2(renommage > 0, qPrintable(appels.journal.join('\n')));
        const QString remplacante = appels.journal[renommage].section(' ', 1, 1);
        // The file renamed in was flushed before the rename, and the base's folder after it, so
        // both the new content and its name are on the disk.
        QVERIFY(appels.journal.mid(0, renommage).contains("sync " + remplacante));
        QVERIFY(appels.journal.mid(renommage).contains("sync " + natifC("Base")));
    }

    void tampons_data()
    {
        // Stamp texts the reader must accept or refuse. An invalid moment means refused.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("écrit par les programmes") << kTampon << kMoment;
        // A two-digit year and an hour without seconds still read as kMoment.
        QTest::newRow("année sur deux chiffres") << "14/12/26 à 8:15" << kMoment;
        QTest::newRow("blancs") << "  03/02/2025   à   23:59:58 " << QDateTime(QDate(2025, 2, 3), QTime(23, 59, 58));
        // Without the "à" separator the text is refused.
        QTest::newRow("sans à") << "14/12/2026 08:15:00" << QDateTime();
        QTest::newRow("date illisible") << "hier à 08:15:00" << QDateTime();
        QTest::newRow("heure illisible") << "14/12/2026 à midi" << QDateTime();
        QTest::newRow("vide") << "" << QDateTime();
    }
    void tampons()
    {
        QFETCH(QString, texte);
        QFETCH(QDateTime, moment);
        const auto lu = LitTamponMAJ(texte);
        QCOMPARE(lu.has_value(), moment.isValid());
        if (lu)
            QCOMPARE(*lu, moment);
        // maintenant() reads the fixed clock, so it gives the same text as kMoment.
        QCOMPARE(TamponMAJ::pour(kMoment), kTampon);
        QCOMPARE(TamponMAJ::maintenant(), kTampon);
    }

    void tableMajSansLigneEstReparee()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {}}}, kAncienTampon));
        // An empty MAJ table: the base exists but has no stamp row.
        QVERIFY(FabriqueBaseTexte::requete(f, "DELETE FROM MAJ").isEmpty());
        ControleDonnees data1;
        data1.setNomBase(f);
        QVERIFY(!data1.LitMAJ());
        QCOMPARE(data1.erreur().code, CodeBase::PasDeLigne);
        // Marking inserts the missing row and answers the stamp it wrote.
        QCOMPARE(*data1.MarqueMAJ(), kTampon);
        QCOMPARE(tampon(f), QStringList{kTampon});
        // A day later gives 15/12/2026 à 08:15:00.
        Horloge::fixer(kMoment.addDays(1));
        QCOMPARE(*data1.MarqueMAJ(), "15/12/2026 à 08:15:00");
        QCOMPARE(tampon(f), QStringList{"15/12/2026 à 08:15:00"}); // one row, rewritten
    }

    void tablesAvecLeurNombreDeLignes()
    {
        const QString f = natifC("TextABC.mdb");
        // Chapter 24 is empty, 21 has two rows and 5a one.
        QVERIFY(FabriqueBaseTexte::creer(
            f, {{"24", {}}, {"21", {{"V1", "a"}, {"V2", "b"}}}, {"5a", {{"V1", "c"}}}}, kAncienTampon));
        ControleDonnees data1;
        data1.setNomBase(f);
        QVERIFY(data1.baseUtilisable());
        const auto comptees = data1.base().tablesComptees();
        QVERIFY(comptees);
        QStringList vues;
        for (const TableComptee& t : *comptees)
            vues << QStringLiteral("%1=%2").arg(t.nom).arg(t.lignes);
        // Sorted by name with letter case kept, and MAJ counted as a table of one row.
        QCOMPARE(vues, (QStringList{"21=2", "24=0", "5a=1", "MAJ=1"}));

        QVERIFY(data1.CreeTableAta("32"));
        QVERIFY(!data1.CreeTableAta("21"));
        QCOMPARE(data1.erreur().code, CodeBase::TableExistante);
        QCOMPARE(*data1.base().nombreDeLignes("32"), 0);
        // A new empty table changes no text: the stamp stays.
        QCOMPARE(tampon(f), QStringList{kAncienTampon});

        // MAJ itself can be dropped. A second drop of 24 fails with TableAbsente.
        QVERIFY(data1.base().SupprimeTable("24"));
        QVERIFY(data1.base().SupprimeTable("MAJ"));
        QVERIFY(!data1.base().SupprimeTable("24"));
        QCOMPARE(data1.base().erreur().code, CodeBase::TableAbsente);
        QCOMPARE(*data1.base().tables(), (QStringList{"21", "32", "5a"}));
        // The stamp table comes back with the next save.
        QVERIFY(data1.MetAJourTexte({"5A", "v1"}, "d"));
        QCOMPARE(tampon(f), QStringList{kTampon});
    }

    void parcoursDUneTable()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V1", "a"}, {"V2", std::nullopt}, {"V3", "c"}}}}, kAncienTampon));
        ControleDonnees data1;
        data1.setNomBase(f);
        // The control reads a whole chapter table, walked row by row.
        data1.setSource(SourceEnregistrements::deTable("21"));
        QVERIFY(data1.rafraichir());
        QCOMPARE(data1.nombreDeLignes(), 3);
        QStringList vues;
        // Field names match without regard to case, and a null Texte is told apart from an empty
        // one.
        for (; data1.aLigneCourante(); data1.suivant())
            vues << data1.champ("rpage")->toString() + "=" + (data1.champ("Texte")->isNull() ? "Null" : data1.champ("Texte")->toString());
        QCOMPARE(vues, (QStringList{"V1=a", "V2=Null", "V3=c"}));
        // Past the last row no field can be read.
        QVERIFY(!data1.champ("Texte"));
        QCOMPARE(data1.erreur().numeroJet(), 3021);

        // The stamp table can be read as a source too.
        data1.setSource(SourceEnregistrements::deTable("MAJ"));
        QVERIFY(data1.rafraichir());
        QCOMPARE(data1.champ("maj")->toString(), kAncienTampon);

        // A missing chapter makes the refresh itself fail.
        data1.setSource(SourceEnregistrements::deTable("99"));
        QVERIFY(!data1.rafraichir());
        QCOMPARE(data1.erreur().numeroJet(), 3078);

        // An entry without a row: the refresh works, the field read does not.
        data1.setSource(SourceEnregistrements::deTexte({"21", "V9"}));
        QVERIFY(data1.rafraichir());
        QVERIFY(!data1.aLigneCourante());
        QVERIFY(!data1.champ("Texte"));
        QCOMPARE(data1.erreur().code, CodeBase::PasDeLigne);
    }

    void nomDeBaseEtCodeProprietaire_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("code");
        // The owner code is the last three characters of the file's base name, with letter case
        // kept. Copie gives pie, and a name shorter than three gives an empty code.
        QTest::newRow("TextABC") << "C:\\Tavelinx\\Vuzaz\\Programmes\\TextABC.mdb" << "ABC";
        QTest::newRow("minuscules") << "D:\\Textabc.mdb" << "abc";
        QTest::newRow("autre nom") << "C:\\bases\\Copie.mdb" << "pie";
        QTest::newRow("court") << "a.mdb" << "";
    }
    void nomDeBaseEtCodeProprietaire()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, code);
        QCOMPARE(BaseTexte::CodeProprietaire(chemin), code);
        ControleDonnees data1;
        QSignalSpy change(&data1, &ControleDonnees::nomBaseChange);
        data1.setNomBase(chemin);
        QCOMPARE(data1.CodeProprietaire(), code);
        // Setting the same name again emits no second change.
        QCOMPARE(change.count(), 1);
        data1.setNomBase(chemin);
        QCOMPARE(change.count(), 1);
    }

    void nomsDeFichierDeBase_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nom"); // empty: refused
        // The code is upper-cased between Text and .mdb, and only three-character codes are
        // accepted. Those holding path or Windows-reserved characters, control characters, or a
        // leading or trailing pair of dots give an empty name.
        QTest::newRow("minuscules") << "sqd"
                                    << "TextSQD.mdb";
        QTest::newRow("accent et chiffre") << "é2b"
                                           << "TextÉ2B.mdb";
        QTest::newRow("tiret") << "a-b"
                               << "TextA-B.mdb";
        QTest::newRow("blanc") << "a b"
                               << "TextA B.mdb";
        QTest::newRow("point") << "a.b"
                               << "TextA.B.mdb";
        QTest::newRow("souligne") << "_1_"
                                  << "Text_1_.mdb";
        int i = 0;
        for (const char* refuse :
             {"", "ab", "abcd", "a/b", "a\\b", "a:b", "a?b", "a*b", "a|b", "a<b", "a\"b", "..a", "a..", "a\tb", "a\nb"})
            QTest::addRow("refus %d", i++) << QString::fromUtf8(refuse) << QString();
    }
    void nomsDeFichierDeBase()
    {
        QFETCH(QString, code);
        QFETCH(QString, nom);
        QCOMPARE(BaseTexte::nomFichierBase(code), nom);
    }

    void baseVerrouilleeParUnAutreProgramme()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        BaseTexte base;
        // A wait of 200 for the lock, so the blocked calls fail quickly.
        QVERIFY(base.ouvrir(f, BaseTexte::Acces::LectureEcriture, 200));
        {
            QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre-programme");
            autre.setDatabaseName(f);
            QVERIFY(autre.open());
            QSqlQuery q(autre);
            // An exclusive transaction keeps every other connection from reading or writing the
            // file until it ends.
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(!base.MetAJourTexte({"21", "V0101"}, "b", kMoment));
            QCOMPARE(base.erreur().code, CodeBase::BaseOccupee);
            QVERIFY(base.erreur().message.contains("autre programme"));
            // Even a read is refused while the other program holds the lock.
            QVERIFY(!base.trouveTexte({"21", "V0101"}));
            QCOMPARE(base.erreur().code, CodeBase::BaseOccupee);
            // Rolled back, so the other program wrote nothing either.
            QVERIFY(q.exec("ROLLBACK"));
            autre.close();
        }
        QSqlDatabase::removeDatabase("autre-programme");
        QCOMPARE(lignes(f, "21"), QStringList{"V0101|a"});
        QCOMPARE(tampon(f), QStringList{kAncienTampon});
        // Once the lock is released, the same open base writes again without reopening.
        QVERIFY(base.MetAJourTexte({"21", "V0101"}, "b", kMoment));
        QCOMPARE(lignes(f, "21"), QStringList{"V0101|b"});
    }

    void fichierDeVerrou()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {}, kAncienTampon));
        // The lock file sits beside the base with the same name and an .ldb suffix.
        const QString ldb = natifC("TextABC.ldb");
        QCOMPARE(VerrouBase::fichierVerrou(f), ldb);
        QVERIFY(!VerrouBase::baseEnUsage(f));
        {
            BaseTexte lecteur, concepteur;
            QVERIFY(lecteur.ouvrir(f, BaseTexte::Acces::LectureSeule));
            // A reader and a writer share the base and its one lock file.
            QVERIFY(concepteur.ouvrir(f));
            QVERIFY(QFileInfo::exists(ldb));
            QVERIFY(VerrouBase::baseEnUsage(f));
            lecteur.fermer();
            // The lock file stays while any opener remains.
            QVERIFY(VerrouBase::baseEnUsage(f));
            QVERIFY(QFileInfo::exists(ldb));
        }
        // Leaving the scope closes the last opener, which removes the lock file.
        QVERIFY(!VerrouBase::baseEnUsage(f));
        QVERIFY(!QFileInfo::exists(ldb));
    }

    // The engine's "read-only" errors, told by their extended code as what
    // happened to the base, in French, without the engine's English.
    void erreursLectureSeuleDuMoteur_data()
    {
        // Each extended code comes with the same engine text. The code decides which French
        // message is given.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString chemin = "C:\\Bases\\TextABC.mdb";
        QTest::newRow("fichier déplacé") << "1032"
                                         << "Donnée non enregistrée : la base de donnée " + chemin
                                                + " a été déplacée ou supprimée depuis son ouverture : elle ne peut "
                                                  "plus être modifiée.";
        QTest::newRow("dossier sans écriture")
            << "1544"
            << "Donnée non enregistrée : le dossier de la base de donnée " + chemin + " ne peut pas être modifié.";
        QTest::newRow("verrou impossible")
            << "520"
            << "Donnée non enregistrée : le dossier de la base de donnée " + chemin + " ne peut pas être modifié.";
        QTest::newRow("ouverte en lecture")
            << "8"
            << "Donnée non enregistrée : la base de donnée " + chemin
                   + " ne peut pas être modifiée : elle n'a pu être ouverte qu'en "
                     "lecture (ses droits ou son disque ne permettent pas de l'écrire).";
    }
    void erreursLectureSeuleDuMoteur()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        // A statement error carrying the engine's read-only text, with the extended code as its
        // native code.
        const QSqlError e(QString(), "attempt to write a readonly database", QSqlError::StatementError, code);
        // Given the refused action and the base's path, which open and fill the message.
        const ErreurBase erreur = ErreurSql::depuis(e, "Donnée non enregistrée", "C:\\Bases\\TextABC.mdb");
        QCOMPARE(erreur.code, CodeBase::LectureSeule);
        QCOMPARE(erreur.message, message);
    }

    // The base's folder renamed and a link to another folder put in its
    // place while the base is open: closing it removes its own lock file
    // from the folder it was made in, never the lock file of the base the
    // link leads to (another user's).
    void verrouRetireDeSonDossier()
    {
        const QString f = natifC("Base/TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {}, kAncienTampon));
        const QString autre = natifC("Autre/TextABC.ldb");
        // The lock file of another base, which the link will lead to.
        ecrireOctets(autre, "");
        BaseTexte base;
        QVERIFY(base.ouvrir(f));
        QVERIFY(QFileInfo::exists(natifC("Base/TextABC.ldb")));
        // While the base is open, its folder is renamed and a link to Autre takes its name.
        QVERIFY(QDir().rename(natifC("Base"), natifC("Base2")));
        QVERIFY(QFile::link(natifC("Autre"), natifC("Base")));
        base.fermer();
        // Closing left the other lock file alone and removed its own from the renamed folder.
        QVERIFY(QFileInfo::exists(autre));
        QVERIFY(!QFileInfo::exists(natifC("Base2/TextABC.ldb")));
    }

    // A base whose file leaves its place while it is open (a text being
    // edited meanwhile): the change is refused and the author told what
    // happened, in French, neither "read-only" nor the engine's English;
    // no file changes.
    void baseQuitteeDepuisSonOuverture_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        const QString deplacee = "La base de donnée %1 a été déplacée ou supprimée depuis son ouverture : elle ne peut "
                                 "plus être modifiée.";
        QTest::newRow("base déplacée") << "déplacée" << deplacee;
        QTest::newRow("base supprimée") << "supprimée" << deplacee;
        QTest::newRow("dossier de la base déplacé") << "dossier" << deplacee;
        QTest::newRow("base remplacée par une autre")
            << "remplacée"
            << "La base de donnée %1 a été remplacée par un autre fichier depuis son ouverture : elle ne peut plus "
               "être modifiée.";
    }
    void baseQuitteeDepuisSonOuverture()
    {
        QFETCH(QString, cas);
        QFETCH(QString, message);
        const QString f = natifC("Base/TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        const QString autre = natifC("autre.mdb");
        QVERIFY(FabriqueBaseTexte::creer(autre, {{"21", {{"V0101", "b"}}}}, kAncienTampon));
        BaseTexte base;
        QVERIFY(base.ouvrir(f));
        QCOMPARE(*base.trouveTexte({"21", "V0101"})->texte, "a");
        // Where the old base's content now lies, so it can be checked untouched. Empty when the
        // file is gone.
        QString ailleurs = natifC("Ailleurs.mdb");
        if (cas == "déplacée") {
            QVERIFY(QFile::rename(f, ailleurs));
        } else if (cas == "supprimée") {
            QVERIFY(QFile::remove(f));
            ailleurs.clear();
        } else if (cas == "dossier") {
            QVERIFY(QDir().rename(natifC("Base"), natifC("Base2")));
            ailleurs = natifC("Base2/TextABC.mdb");
        } else {
            // Renamed over the base, as a program replacing it does.
            QCOMPARE(std::rename(QFile::encodeName(autre).constData(), QFile::encodeName(f).constData()), 0);
            ailleurs = f;
        }
        const QByteArray avant = ailleurs.isEmpty() ? QByteArray() : empreinte(ailleurs);
        QVERIFY(!base.MetAJourTexte({"21", "V0101"}, "changé", kMoment));
        // The message names the path the base was opened from.
        QCOMPARE(base.erreur().message, message.arg(f));
        if (!ailleurs.isEmpty())
            QCOMPARE(empreinte(ailleurs), avant);
    }

    // A base opened while another program replaces it (its exclusive lock)
    // waits in the kernel for that program to let go, the wait seen among
    // the lock file's locks, then holds the lock file in place.
    void ouvertureAttendLaFinDUnRemplacement()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        VerrouBase remplacement;
        // Held as the replacing program would hold it, before the base is opened.
        QCOMPARE(remplacement.prendre(f, VerrouBase::Genre::Exclusif), VerrouBase::Resultat::Pris);
        // The lock file's inode, used to find its lines in /proc/locks.
        struct stat ldb {};
        QCOMPARE(::stat(QFile::encodeName(VerrouBase::fichierVerrou(f)).constData(), &ldb), 0);
        if (!QFile::exists("/proc/locks"))
            QSKIP("/proc/locks absent");
        std::atomic<bool> attenteVue = false;
        // Polls every 10 ms for up to 20 s for a waiter on that inode, then lets go either way, so
        // the open cannot be left waiting for ever.
        std::thread fin([&] {
            const QDeadlineTimer limite(20000);
            while (!limite.hasExpired() && !attenteVue) {
                attenteVue = verrouSur(ldb.st_ino, true);
                if (!attenteVue)
                    QThread::msleep(10);
            }
            remplacement.rendre();
        });
        BaseTexte base;
        // A wait of 60000, far longer than the release takes.
        const bool ouverte = base.ouvrir(f, BaseTexte::Acces::LectureSeule, 60000);
        fin.join();
        // The waiter was seen, so the open did block in the kernel before it succeeded.
        QVERIFY(attenteVue);
        QVERIFY2(ouverte, qPrintable(base.erreur().message));
        QVERIFY(VerrouBase::baseEnUsage(f));
        QCOMPARE(base.trouveTexte({"21", "V0101"})->texte, "a");
        base.fermer();
        QVERIFY(!VerrouBase::baseEnUsage(f));
    }

    // A wait that runs out answers BaseOccupee, and what waited for the lock
    // keeps nothing of the file once the other program lets go.
    void attenteEcouleeNeRetientRien()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", {{"V0101", "a"}}}}, kAncienTampon));
        if (!QFile::exists("/proc/locks"))
            QSKIP("/proc/locks absent");
        VerrouBase remplacement;
        QCOMPARE(remplacement.prendre(f, VerrouBase::Genre::Exclusif), VerrouBase::Resultat::Pris);
        struct stat ldb {};
        QCOMPARE(::stat(QFile::encodeName(VerrouBase::fichierVerrou(f)).constData(), &ldb), 0);
        BaseTexte base;
        // A wait of 200 runs out while the exclusive lock is held.
        QVERIFY(!base.ouvrir(f, BaseTexte::Acces::LectureSeule, 200));
        QCOMPARE(base.erreur().code, CodeBase::BaseOccupee);
        QVERIFY(!base.ouverte());
        remplacement.rendre();
        // Polls until no lock or waiter is left on the inode, showing that the expired wait was
        // withdrawn.
        QTRY_VERIFY(!verrouSur(ldb.st_ino, false));
        QVERIFY(!VerrouBase::baseEnUsage(f));
        // With the lock free, the same object opens normally.
        QVERIFY(base.ouvrir(f, BaseTexte::Acces::LectureSeule, 200));
    }

    void compactage()
    {
        const QString f = natifC("Tavelinx/Vuzaz/Programmes/TextABC.mdb");
        QList<Ligne> beaucoup;
        // 300 rows of 2000 characters, of which all but the first two in chapter 21 are then
        // deleted.
        for (int i = 0; i < 300; ++i)
            beaucoup.append({QStringLiteral("V%1").arg(i), QString(2000, u'x')});
        QVERIFY(FabriqueBaseTexte::creer(f, {{"21", beaucoup}, {"24", {{"V1", "garde"}}}}, kAncienTampon));
        QVERIFY(FabriqueBaseTexte::requete(f, "DELETE FROM \"21\" WHERE rowid > 2").isEmpty());
        const qint64 avant = QFileInfo(f).size();

        // Refused while a program holds the base open; the base unchanged.
        {
            BaseTexte console;
            // Even a read-only opener blocks a compaction.
            QVERIFY(console.ouvrir(f, BaseTexte::Acces::LectureSeule));
            const QByteArray empreinteAvant = empreinte(f);
            const ErreurBase e = EntretienBase::Compacte(f);
            QCOMPARE(e.code, CodeBase::BaseOccupee);
            QVERIFY(e.message.contains(f));
            QCOMPARE(empreinte(f), empreinteAvant);
        }

        // The Windows form of the same path.
        QVERIFY(!EntretienBase::Compacte("C:\\Tavelinx\\Vuzaz\\Programmes\\TextABC.mdb"));
        // Freeing 298 of 300 large rows must shrink the file below a quarter of its size.
        QVERIFY(QFileInfo(f).size() < avant / 4);
        QCOMPARE(lignes(f, "21"), (QStringList{"V0|" + QString(2000, u'x'), "V1|" + QString(2000, u'x')}));
        QCOMPARE(lignes(f, "24"), QStringList{"V1|garde"});
        // Compaction changes no text, so the stamp keeps its old value.
        QCOMPARE(tampon(f), QStringList{kAncienTampon});
        QCOMPARE(QDir(QFileInfo(f).absolutePath()).entryList(QDir::Files), QStringList{"TextABC.mdb"});

        // A copy left by an interrupted compaction does not block the next.
        ecrireOctets(f + ".compactage", "reste");
        QVERIFY(!EntretienBase::Compacte(f));
        // The leftover was removed, leaving only the base in its folder.
        QCOMPARE(QDir(QFileInfo(f).absolutePath()).entryList(QDir::Files), QStringList{"TextABC.mdb"});
    }

    void remplacementParUneCopie()
    {
        const QString locale = natifC("TextABC.mdb");
        const QString serveur = natifC("telechargee.mdb");
        QVERIFY(FabriqueBaseTexte::creer(locale, {{"21", {{"V1", "ancien"}}}}, kAncienTampon));
        QVERIFY(FabriqueBaseTexte::creer(serveur, {{"21", {{"V1", "nouveau"}}}}, kTampon));

        // A download that is no base is refused; the local base stays.
        const QString abimee = natifC("abimee.mdb");
        // A download that returned a web page instead of a base.
        ecrireOctets(abimee, "<html>404</html>");
        QCOMPARE(EntretienBase::RemplaceBase(locale, abimee).code, CodeBase::PasUneBase);
        QCOMPARE(lignes(locale, "21"), QStringList{"V1|ancien"});

        {
            BaseTexte concepteur;
            QVERIFY(concepteur.ouvrir(locale));
            // Refused while another object has the local base open, which still reads the old
            // text.
            QCOMPARE(EntretienBase::RemplaceBase(locale, serveur).code, CodeBase::BaseOccupee);
            QCOMPARE(*concepteur.trouveTexte({"21", "V1"})->texte, "ancien");
        }
        QVERIFY(!EntretienBase::RemplaceBase(locale, serveur));
        QCOMPARE(lignes(locale, "21"), QStringList{"V1|nouveau"});
        // The new copy's stamp comes with it.
        QCOMPARE(tampon(locale), QStringList{kTampon});
        // The source is copied, not moved.
        QCOMPARE(lignes(serveur, "21"), QStringList{"V1|nouveau"});
    }

    void deuxProgrammesEcriventEnMemeTemps()
    {
        const QString f = natifC("TextABC.mdb");
        QVERIFY(!BaseTexte::CreeBase(f));
        // Four writer programs, each writing 40 entries named by its prefix and a number.
        const int parProgramme = 40;
        const QStringList prefixes{"designer", "player", "console", "autre"};
        QList<QProcess*> programmes;
        for (const QString& prefixe : prefixes) {
            auto* p = new QProcess(this);
            // Their error output goes to the test's own, so a writer's failure shows in the log.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(TAVELINX_BIN_DIR "/ecrivain_textes", {f, prefixe, QString::number(parProgramme)});
            programmes << p;
        }
        for (QProcess* p : programmes) {
            // Up to four minutes for each writer.
            QVERIFY(p->waitForFinished(240000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        BaseTexte base;
        QVERIFY(base.ouvrir(f));
        // 4 × 40 = 160 entries plus one shared COMMUN row gives 161.
        QCOMPARE(*base.nombreDeLignes("21"), qint64(prefixes.size() * parProgramme + 1));
        for (const QString& prefixe : prefixes)
            for (int i = 0; i < parProgramme; ++i) {
                const QString entree = prefixe + QString::number(i);
                // Each entry holds its second text, so no write was lost or left half done.
                QCOMPARE(*base.trouveTexte({"21", entree})->texte, QStringLiteral("{\\rtf1 %1 second}").arg(entree));
            }
        QCOMPARE(FabriqueBaseTexte::requete(f, "SELECT count(*) FROM \"21\" WHERE Rpage = 'COMMUN'"), QStringList{"1"});
        // Concurrent stamping still leaves a single MAJ row, and the stamp read back parses.
        QCOMPARE(FabriqueBaseTexte::requete(f, "SELECT count(*) FROM MAJ"), QStringList{"1"});
        QVERIFY(LitTamponMAJ(*base.LitMAJ()));
    }
};

TAVELINX_TEST_MAIN(TstBaseTexte)
#include "tst_base_texte.moc"
