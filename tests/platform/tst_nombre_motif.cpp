// Numbers through the Windows digit patterns of sizes, speeds and
// percentages: grouping with plain blanks, optional and forced digits,
// rounding, the locale's decimal separator.
#include "EnvironnementTest.h"
#include "NombreMotif.h"
#include "ReglagesRegistre.h"

#include <QApplication>

// Checks LocaleSysteme::nombreMotif, which writes a double through a digit pattern. In the
// pattern, # is an optional digit and 0 a forced one, a blank in the integer part groups digits by
// threes with plain blanks, and the point stands for the locale's decimal separator. Each row of
// motifs_data gives a value, a pattern and the exact expected text, and autreLocale switches the
// locale through the stored setting.
class TstNombreMotif : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void motifs_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("motif");
        QTest::addColumn<QString>("texte");
        QTest::newRow("vitesse entière") << 1536.0 << "### ###.#" << "1 536";
        QTest::newRow("vitesse décimale") << 1536.44 << "### ###.#" << "1 536,4";
        // 999.96 rounds to 1000.0 at the single decimal the pattern allows. The optional decimal
        // then drops and grouping gives "1 000".
        QTest::newRow("vitesse arrondie") << 999.96 << "### ###.#" << "1 000";
        QTest::newRow("vitesse sous 1") << 0.5 << "### ###.#" << "0,5";
        QTest::newRow("vitesse nulle") << 0.0 << "### ###.#" << "0";
        QTest::newRow("au-delà du motif") << 1234567.0 << "### ###.#" << "1 234 567";
        QTest::newRow("pourcentage") << 75.0 << "#0.0" << "75,0";
        // 0.04 rounds to 0.0, and the forced 0 keeps "0,0". In the same way, 1.0000009 rounds to
        // 1.00 and its optional decimals drop, leaving "1".
        QTest::newRow("pourcentage faible") << 0.04 << "#0.0" << "0,0";
        QTest::newRow("pourcentage arrondi") << 100.0 / 3 << "#0.0" << "33,3";
        QTest::newRow("Ko") << 1024.0 << "# ##0" << "1 024";
        QTest::newRow("Ko zéro") << 0.0 << "# ##0" << "0";
        QTest::newRow("Mo presque entier") << 1.0000009 << "### ### ### ### ###.##" << "1";
        QTest::newRow("Mo décimal") << 1.5 << "### ### ### ### ###.##" << "1,5";
        QTest::newRow("Mo grand") << 1234567.891 << "### ### ### ### ###.##" << "1 234 567,89";
        // Two forced digits pad 4 to "04", and since there is no third digit no group blank
        // appears.
        QTest::newRow("chiffres forcés") << 4.0 << "## ### #00" << "04";
        QTest::newRow("négatif") << -1536.0 << "### ###.#" << "-1 536";
        // -0.01 rounds to zero, and the result carries no minus sign.
        QTest::newRow("négatif arrondi à zéro") << -0.01 << "#0.0" << "0,0";
        QTest::newRow("sans groupes") << 12345.0 << "#0" << "12345";
    }
    void motifs()
    {
        QFETCH(double, valeur);
        QFETCH(QString, motif);
        QFETCH(QString, texte);
        QCOMPARE(LocaleSysteme::nombreMotif(valeur, motif), texte);
    }

    // The decimal separator is the locale's; the groups stay plain blanks.
    void autreLocale()
    {
        ReglagesRegistre::courant().EcritReglage("Plateforme", "Locale", "Nom", "en_US");
        QCOMPARE(LocaleSysteme::nombreMotif(1536.44, "### ###.#"), "1 536.4");
        // Erasing the key brings back the French default, with no fresh environment needed.
        ReglagesRegistre::courant().EffaceReglages("Plateforme", "Locale", "Nom");
        QCOMPARE(LocaleSysteme::nombreMotif(1536.44, "### ###.#"), "1 536,4");
    }
};

TAVELINX_TEST_MAIN(TstNombreMotif)
#include "tst_nombre_motif.moc"
