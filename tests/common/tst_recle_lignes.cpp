// The key changes of a renumbering in a text database: rows found without
// regard to case and re-keyed in order, the rows of a replaced view
// removed, all in one transaction with the work the caller does inside it,
// and nothing changed when that work or the base refuses.
#include "BaseTexte.h"
#include "EnvironnementTest.h"
#include "FabriqueBaseTexte.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

using Recles = QList<BaseTexte::Recle>;
// Lets a list of re-keyings fill a column of the data table, since QTest::addColumn needs a
// registered metatype.
Q_DECLARE_METATYPE(Recles)

namespace {
// The one text base that every test here builds, opens and reads back.
QString natif()
{
    return EnvironnementTest::racineC() + QStringLiteral("/TextSQD.mdb");
}

// Every row of table 21 in insertion order, compared below as "key|text", so a row that was
// re-keyed or removed shows in both its value and its place.
QStringList rangees()
{
    return FabriqueBaseTexte::requete(natif(), "SELECT Rpage, Texte FROM \"21\" ORDER BY rowid");
}
}

class TstRecleLignes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        // A short wait for a busy base, so the refusal in baseTenueParUnAutre comes quickly.
        BaseTexte::attenteParDefaut() = 200;
        // The lower-case a3 checks that rows are found without regard to case, and the two rows
        // keyed A9 check that only the first is re-keyed; the stamp given here must stay the same.
        QVERIFY(FabriqueBaseTexte::creer(natif(), {{"21", {{"a3", "t3"}, {"A4", "t4"}, {"A9", "t9"}, {"A9", "t9b"}}}},
                                         QStringLiteral("01/12/2026 à 08:00:00")));
    }

    void recles_data()
    {
        QTest::addColumn<Recles>("recles");
        QTest::addColumn<bool>("accepte"); // what the caller's work answers
        QTest::addColumn<int>("nombre");   // -1: refused
        QTest::addColumn<QStringList>("apres");
        const QStringList avant{"a3|t3", "A4|t4", "A9|t9", "A9|t9b"};
        // Taken in order: A3 finds a3 and becomes A2 first, so A4 can then become A3 without a
        // clash; two rows change, count 2.
        QTest::newRow("moins, dans l'ordre") << Recles{{"A3", "A2", false}, {"A4", "A3", false}} << true << 2
                                             << QStringList{"A2|t3", "A3|t4", "A9|t9", "A9|t9b"};
        QTest::newRow("vue sans ligne") << Recles{{"A7", "A8", false}} << true << 0 << avant;
        QTest::newRow("première ligne seulement")
            << Recles{{"A9", "A10", false}} << true << 1 << QStringList{"a3|t3", "A4|t4", "A10|t9", "A9|t9b"};
        // A replaced view: A4's row takes the key A9, and both rows already keyed A9 are removed,
        // leaving two rows and a count of 1.
        QTest::newRow("vue remplacée") << Recles{{"A4", "A9", true}} << true << 1 << QStringList{"a3|t3", "A9|t4"};
        // The work answers false, so the first re-key, which would succeed alone, is undone too;
        // the result is empty and read as -1.
        QTest::newRow("travail refusé") << Recles{{"A3", "A2", false}, {"A4", "A9", true}} << false << -1 << avant;
    }
    void recles()
    {
        QFETCH(Recles, recles);
        QFETCH(bool, accepte);
        QFETCH(int, nombre);
        BaseTexte base;
        QVERIFY(base.ouvrir(natif()));
        int appels = 0;
        const std::optional<int> n = base.RecleLignes("21", recles, [&] {
            ++appels;
            return accepte;
        });
        QCOMPARE(n.value_or(-1), nombre);
        // The work runs exactly once, even when no row matches.
        QCOMPARE(appels, 1);
        QCOMPARE(base.erreur().code, CodeBase::Aucun);
        base.fermer();
        QTEST(rangees(), "apres");
        // No stamp.
        QCOMPARE(FabriqueBaseTexte::requete(natif(), "SELECT MAJ FROM MAJ"), QStringList{"01/12/2026 à 08:00:00"});
    }

    void tableAbsente()
    {
        BaseTexte base;
        QVERIFY(base.ouvrir(natif()));
        int appels = 0;
        // An absent table is nothing to re-key rather than a refusal: the work still runs once,
        // and the count is 0.
        QCOMPARE(base.RecleLignes("24", {{"A3", "A2", false}}, [&] { return ++appels > 0; }), std::optional<int>(0));
        QCOMPARE(appels, 1);
    }

    void baseTenueParUnAutre()
    {
        QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre");
        autre.setDatabaseName(natif());
        QVERIFY(autre.open());
        {
            BaseTexte base;
            QVERIFY(base.ouvrir(natif()));
            // The other connection takes the write lock first, so the re-key cannot begin its
            // transaction.
            QVERIFY(QSqlQuery(autre).exec("BEGIN IMMEDIATE"));
            int appels = 0;
            QVERIFY(!base.RecleLignes("21", {{"A3", "A2", false}}, [&] { return ++appels > 0; }));
            // Refused before the work: the work never runs, and the base keeps an error.
            QCOMPARE(appels, 0);
            QVERIFY(base.erreur());
            QVERIFY(QSqlQuery(autre).exec("ROLLBACK"));
        }
        autre.close();
        autre = QSqlDatabase();
        QSqlDatabase::removeDatabase("autre");
        QCOMPARE(rangees().first(), "a3|t3");
    }
};

TAVELINX_TEST_MAIN(TstRecleLignes)
#include "tst_recle_lignes.moc"
