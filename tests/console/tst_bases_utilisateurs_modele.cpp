// A console user's databases as the settings keep them, without a window:
// which stored database opens without asking, where the file dialog starts,
// what opening or forgetting a database writes, the "&Fichiers" menu's marks.
#include "BasesUtilisateur.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "UtilisateursConsole.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using FichiersTest::natifC;

class TstBasesUtilisateursModele : public QObject {
    Q_OBJECT

    // An empty file at C:\Bases\<nom>.
    static void fichier(const QString& nom)
    {
        // QFile does not create folders, so C:\Bases is made before the file inside it is opened
        // for writing.
        QDir().mkpath(natifC(QStringLiteral("Bases")));
        QFile f(natifC(QStringLiteral("Bases/") + nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    // Qt runs init before every row of every test, so each row starts from
    // EnvironnementTest::nouveau() and sees no file or setting left by an earlier row.
    void init() { EnvironnementTest::nouveau(); }

    // Each row creates the file named by present, stores stocke under BDres or BDloc as reseau
    // says, and tells whether baseRetenue should hand back that stored path; e.g. "file gone"
    // creates TextABC.mdb but stores TextXYZ.mdb, so nothing is retained.
    void baseRetenue_data()
    {
        QTest::addColumn<bool>("reseau");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<bool>("retenue");
        QTest::newRow("local present") << false << "TextABC.mdb"
                                       << "C:\\Bases\\TextABC.mdb" << true;
        QTest::newRow("network present") << true << "TextABC.mdb"
                                         << "C:\\Bases\\TextABC.mdb" << true;
        QTest::newRow("upper-case extension") << false << "TEXTABC.MDB"
                                              << "C:\\Bases\\TEXTABC.MDB" << true;
        QTest::newRow("nothing stored") << false << "TextABC.mdb"
                                        << "" << false;
        QTest::newRow("file gone") << false << "TextABC.mdb"
                                   << "C:\\Bases\\TextXYZ.mdb" << false;
        QTest::newRow("not a database") << false << "TextABC.txt"
                                        << "C:\\Bases\\TextABC.txt" << false;
        QTest::newRow("a folder") << false << ""
                                  << "C:\\Bases" << false;
        QTest::newRow("unknown drive") << false << "TextABC.mdb"
                                       << "Q:\\Bases\\TextABC.mdb" << false;
    }
    void baseRetenue()
    {
        QFETCH(bool, reseau);
        QFETCH(QString, present);
        QFETCH(QString, stocke);
        QFETCH(bool, retenue);
        if (!present.isEmpty())
            fichier(present);
        // Made even when no file is, so the "a folder" row stores a directory that really exists.
        QDir().mkpath(natifC(QStringLiteral("Bases")));
        UtilisateursConsole::ecrit(reseau ? "BDres" : "BDloc", 3, stocke);
        const BasesUtilisateur bases(3);
        // A retained database comes back as exactly the stored string, case included, as the
        // upper-case row shows; otherwise nullopt.
        QCOMPARE(bases.baseRetenue(reseau), retenue ? std::optional(stocke) : std::nullopt);
        // The other kind is never taken for it.
        QCOMPARE(bases.baseRetenue(!reseau), std::nullopt);
        // User 2 has nothing stored, so a value stored for user 3 is not found for another user.
        QCOMPARE(BasesUtilisateur(2).baseRetenue(reseau), std::nullopt);
    }

    void dossierDerniere_data()
    {
        // derniere is stored under "BD"; connu tells whether any folder is expected, surC whether
        // it is expected as a C: path through natifC. "C:\Bases\TextABC.mdb" gives
        // natifC("Bases"), an unknown drive keeps "Q:\Bases", and a bare "TextABC.mdb" gives an
        // empty folder rather than nullopt.
        QTest::addColumn<QString>("derniere");
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<bool>("surC");
        QTest::addColumn<bool>("connu");
        QTest::newRow("never opened") << ""
                                      << "" << false << false;
        QTest::newRow("on a drive") << "C:\\Bases\\TextABC.mdb"
                                    << "Bases" << true << true;
        QTest::newRow("unknown drive kept as stored") << "Q:\\Bases\\TextABC.mdb"
                                                      << "Q:\\Bases" << false << true;
        QTest::newRow("too short") << "TextABC.mdb"
                                   << "" << false << true;
    }
    void dossierDerniere()
    {
        QFETCH(QString, derniere);
        QFETCH(QString, dossier);
        QFETCH(bool, surC);
        QFETCH(bool, connu);
        UtilisateursConsole::ecrit("BD", 4, derniere);
        const QString attendu = surC ? natifC(dossier) : dossier;
        QCOMPARE(BasesUtilisateur(4).dossierDerniere(), connu ? std::optional(attendu) : std::nullopt);
    }

    void marques_data()
    {
        // position is stored under PosBD: "loc" marks the local entry and "res" the network one;
        // miseAJour is expected false only for "res".
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("locale");
        QTest::addColumn<bool>("reseau");
        QTest::addColumn<bool>("miseAJour");
        QTest::newRow("local") << "loc" << true << false << true;
        QTest::newRow("network") << "res" << false << true << false;
        QTest::newRow("none") << "" << false << false << true;
        // The match is case-sensitive: "RES" sets neither mark, like an empty value.
        QTest::newRow("other case is not the network") << "RES" << false << false << true;
    }
    void marques()
    {
        QFETCH(QString, position);
        QFETCH(bool, locale);
        QFETCH(bool, reseau);
        QFETCH(bool, miseAJour);
        UtilisateursConsole::ecrit("PosBD", 5, position);
        const BasesUtilisateur bases(5);
        const BasesUtilisateur::Marques m = bases.marques();
        QCOMPARE(m.locale, locale);
        QCOMPARE(m.reseau, reseau);
        QCOMPARE(m.miseAJour, miseAJour);
        // surReseau must agree with the network mark for every stored position.
        QCOMPARE(bases.surReseau(), reseau);
    }

    void ouvertureEtOubli_data()
    {
        QTest::addColumn<bool>("reseau");
        QTest::addColumn<bool>("choisie");
        QTest::newRow("stored local") << false << false;
        QTest::newRow("chosen local") << false << true;
        QTest::newRow("stored network") << true << false;
        QTest::newRow("chosen network") << true << true;
    }
    void ouvertureEtOubli()
    {
        QFETCH(bool, reseau);
        QFETCH(bool, choisie);
        const QString cle = reseau ? "BDres" : "BDloc";
        const QString autre = reseau ? "BDloc" : "BDres";
        // Both kinds and the position are seeded beforehand, with PosBD set to the opposite kind,
        // so the test sees which values the opening rewrites and which it leaves.
        UtilisateursConsole::ecrit(cle, 6, "C:\\Avant\\TextOLD.mdb");
        UtilisateursConsole::ecrit(autre, 6, "C:\\Autre\\TextOTH.mdb");
        UtilisateursConsole::ecrit("PosBD", 6, reseau ? "loc" : "res");
        // User 7 is a neighbour whose value must survive the forgetting below.
        UtilisateursConsole::ecrit("BD", 7, "C:\\Voisin\\TextVOI.mdb");
        const BasesUtilisateur bases(6);

        bases.noterOuverture(reseau, "C:\\Ouverte\\TextNEW.mdb",
                             choisie ? std::optional<QString>("C:\\Choisie\\TextNEW.mdb") : std::nullopt);
        // BD always takes the path actually opened, chosen or not.
        QCOMPARE(UtilisateursConsole::lit("BD", 6), "C:\\Ouverte\\TextNEW.mdb");
        QCOMPARE(UtilisateursConsole::lit("PosBD", 6), reseau ? "res" : "loc");
        // The kind's own key is replaced only when a chosen path is given; otherwise the earlier
        // TextOLD.mdb stays.
        QCOMPARE(UtilisateursConsole::lit(cle, 6), choisie ? "C:\\Choisie\\TextNEW.mdb" : "C:\\Avant\\TextOLD.mdb");
        // Opening one kind never touches the other kind's stored path.
        QCOMPARE(UtilisateursConsole::lit(autre, 6), "C:\\Autre\\TextOTH.mdb");
        QCOMPARE(bases.surReseau(), reseau);

        bases.oublier();
        // oublier leaves all four keys of user 6 reading as empty strings.
        for (const char* mot : {"BD", "PosBD", "BDloc", "BDres"})
            QCOMPARE(UtilisateursConsole::lit(mot, 6), QString());
        // Once forgotten, the menu shows neither the local nor the network mark.
        QCOMPARE(bases.marques().locale || bases.marques().reseau, false);
        // Another user's databases stay.
        QCOMPARE(UtilisateursConsole::lit("BD", 7), "C:\\Voisin\\TextVOI.mdb");
    }
};

TAVELINX_TEST_MAIN(TstBasesUtilisateursModele)
#include "tst_bases_utilisateurs_modele.moc"
