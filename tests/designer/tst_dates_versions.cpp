// The dates of the version file, without the window: where a field's date
// is found and the forms of a date that are read.
#include "EnvironnementTest.h"
#include "VersionsProgrammes.h"

#include <QtTest>

// Tests VersionsProgrammes' date reading on its own, with no window, through data-driven rows.
// texteDate must return the text after the first "[Date=" in any letter case, up to the next "]",
// with the surrounding blanks trimmed, and an empty string when either marker is missing. lireDate
// must turn such text into a QDate: numbers split by slashes, dots or dashes, two-digit years, ISO
// order, and a French month name with doubled blanks, or an invalid QDate otherwise.
// fichierMinuscules runs lire over a whole CRLF text and expects one date per line, in line order.
class TstDatesVersions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The text between the first "[Date=" (in any case) and the next "]".
    void texteDate_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("texte");
        QTest::newRow("ordinaire") << "Vuzaz [Date=01/09/2006] v3"
                                   << "01/09/2006";
        QTest::newRow("minuscules") << "[date=01/09/2006]"
                                    << "01/09/2006";
        QTest::newRow("majuscules") << "[DATE=01/09/2006]"
                                    << "01/09/2006";
        QTest::newRow("blancs autour") << "[Date=  1 septembre 2006 ]"
                                       << "1 septembre 2006";
        // Two marks in one field: only the first is read, so the second date is ignored.
        QTest::newRow("la première") << "[Date=01/09/2006] [Date=02/09/2006]"
                                     << "01/09/2006";
        // An opening mark without its "]", or a "]" without the opening mark, both give an empty
        // text rather than a partial one.
        QTest::newRow("sans crochet fermant") << "[Date=01/09/2006"
                                              << "";
        QTest::newRow("sans marque") << "Date=01/09/2006]"
                                     << "";
        QTest::newRow("vide") << ""
                              << "";
    }
    void texteDate()
    {
        QFETCH(QString, champ);
        QFETCH(QString, texte);
        QCOMPARE(VersionsProgrammes::texteDate(champ), texte);
    }

    void lireDate_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QDate>("date"); // invalid: not a date
        const QDate d(2006, 9, 1);
        QTest::newRow("jj/mm/aaaa") << "01/09/2006" << d;
        // One-digit day and month with a two-digit year: "06" must be read as 2006.
        QTest::newRow("j/m/aa") << "1/9/06" << d;
        QTest::newRow("points") << "01.09.2006" << d;
        QTest::newRow("tirets") << "01-09-2006" << d;
        QTest::newRow("ISO") << "2006-09-01" << d;
        QTest::newRow("1 septembre 2006") << "1 septembre 2006" << d;
        QTest::newRow("1er mois en toutes lettres, blancs doublés") << "1  septembre   2006" << d;
        // A date that does not exist must give an invalid QDate, not a date pushed into March.
        QTest::newRow("31 février") << "31/02/2006" << QDate();
        QTest::newRow("mois inconnu") << "1 septembar 2006" << QDate();
        QTest::newRow("vide") << "" << QDate();
        QTest::newRow("mot") << "demain" << QDate();
    }
    void lireDate()
    {
        QFETCH(QString, texte);
        QFETCH(QDate, date);
        QCOMPARE(VersionsProgrammes::lireDate(texte), date);
    }

    // A version file whose fields mark their dates in lower case reads.
    void fichierMinuscules()
    {
        const auto dates = VersionsProgrammes::lire(
            "[date=1 septembre 2006]\r\n[date=01/06/2006]\r\n[DATE=2006-06-02]\r\n");
        // Checked before the three dereferences, which would read an empty result otherwise.
        QVERIFY(dates);
        QCOMPARE((*dates)[0], QDate(2006, 9, 1));
        QCOMPARE((*dates)[1], QDate(2006, 6, 1));
        QCOMPARE((*dates)[2], QDate(2006, 6, 2));
    }
};

TAVELINX_TEST_MAIN(TstDatesVersions)
#include "tst_dates_versions.moc"
