// French numbers and dates, twips, blue-green-red colours and virtual keys.
#include "CouleurBGR.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "LocaleSysteme.h"
#include "ReglagesRegistre.h"
#include "ToucheVirtuelle.h"
#include "Twips.h"

#include <QApplication>
#include <QKeyEvent>

// Checks the conversion helpers that sit between the programs and Qt. LocaleSysteme handles French
// numbers, dates, times and upper case, with the locale switched by a stored setting. Twips and
// Ecran convert twips and pixels on a screen fixed at a given resolution. CouleurBGR holds a
// colour as one integer with red in its lowest byte, and ToucheVirtuelle maps Qt key events and
// virtual-key codes in both directions. Each slot compares a known input with its expected text or
// value, and most also check the way back, so a round trip must return its input unchanged.
class TstLocaleUnites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Numbers are written with a comma as decimal separator and no thousands grouping (1234567.5
    // gives "1234567,5"), and a whole number has no decimal part. Each row is also read back, so
    // the written text must parse to exactly the same double.
    void nombres_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("texte");
        QTest::newRow("demi-heure") << 9.5 << "9,5";
        QTest::newRow("entier") << 12.0 << "12";
        QTest::newRow("négatif") << -0.25 << "-0,25";
        QTest::newRow("grand sans séparateur") << 1234567.5 << "1234567,5";
    }
    void nombres()
    {
        QFETCH(double, valeur);
        QFETCH(QString, texte);
        QCOMPARE(LocaleSysteme::nombre(valeur), texte);
        bool ok = false;
        QCOMPARE(LocaleSysteme::lireNombre(texte, &ok), valeur);
        QVERIFY(ok);
    }

    // Reading also accepts a point for the comma and ignores surrounding blanks. An empty or
    // non-numeric text gives 0 and sets the flag to false.
    void lectureTolerante_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<bool>("ok");
        QTest::newRow("point") << "3.5" << 3.5 << true;
        QTest::newRow("blancs") << " 4,25 " << 4.25 << true;
        QTest::newRow("vide") << "" << 0.0 << false;
        QTest::newRow("lettres") << "abc" << 0.0 << false;
    }
    void lectureTolerante()
    {
        QFETCH(QString, texte);
        QFETCH(double, valeur);
        QFETCH(bool, ok);
        // The flag starts at the opposite of the expected value, which proves that lireNombre
        // writes it in every row rather than leaving it as it was.
        bool lu = !ok;
        QCOMPARE(LocaleSysteme::lireNombre(texte, &lu), valeur);
        QCOMPARE(lu, ok);
    }

    // mmm is the short month, with a point in "déc." but none in "mai". MMMM is the full month
    // name and dddd the weekday. The upper-case row shows the pattern letters are taken without
    // regard to case.
    void dates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("motif");
        QTest::addColumn<QString>("texte");
        QTest::newRow("dd mmm yy") << QDate(2026, 12, 14) << "dd mmm yy" << "14 déc. 26";
        QTest::newRow("mai sans point") << QDate(2026, 5, 3) << "dd mmm yy" << "03 mai 26";
        QTest::newRow("DD MMMM YYYY") << QDate(2004, 2, 1) << "DD MMMM YYYY" << "01 février 2004";
        QTest::newRow("dd/mm/yy") << QDate(2026, 12, 14) << "dd/mm/yy" << "14/12/26";
        QTest::newRow("jour") << QDate(2026, 12, 14) << "dddd d" << "lundi 14";
    }
    void dates()
    {
        QFETCH(QDate, date);
        QFETCH(QString, motif);
        QFETCH(QString, texte);
        QCOMPARE(LocaleSysteme::dateMotif(date, motif), texte);
    }

    // Short dates are day/month/year with leading zeros and a four-digit year. Reading also takes
    // a day without its zero and a two-digit year, 26 being read as 2026. An unreadable text gives
    // an invalid date, and times are hh:mm:ss with leading zeros.
    void dateCourte()
    {
        QCOMPARE(LocaleSysteme::dateCourte(QDate(2026, 12, 4)), "04/12/2026");
        QCOMPARE(LocaleSysteme::lireDateCourte("04/12/2026"), QDate(2026, 12, 4));
        QCOMPARE(LocaleSysteme::lireDateCourte("4/12/26"), QDate(2026, 12, 4));
        QVERIFY(!LocaleSysteme::lireDateCourte("n'importe quoi").isValid());
        QCOMPARE(LocaleSysteme::heure(QTime(8, 5, 3)), "08:05:03");
    }

    void majuscules()
    {
        // Upper case keeps the accents: é becomes É, ç becomes Ç and à becomes À.
        QCOMPARE(LocaleSysteme::majuscules("vérifier l'état çà"), "VÉRIFIER L'ÉTAT ÇÀ");
    }

    // The locale comes from the Plateforme/Locale/Nom setting of the current store, and en_US
    // gives a point. The second EnvironnementTest::nouveau starts a fresh environment whose store
    // lacks the setting, so the French comma returns.
    void autreLocaleParReglage()
    {
        EnvironnementTest::nouveau();
        ReglagesRegistre::courant().EcritReglage("Plateforme", "Locale", "Nom", "en_US");
        QCOMPARE(LocaleSysteme::nombre(9.5), "9.5");
        EnvironnementTest::nouveau();
        QCOMPARE(LocaleSysteme::nombre(9.5), "9,5");
    }

    // At 96 dpi, 1440 twips make 96 pixels, which is 15 twips a pixel: 15270 / 15 = 1018 and 885 /
    // 15 = 59. At 120 dpi the same 1440 twips are 120 pixels, or 12 twips a pixel.
    void twips_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("96 dpi") << 96.0 << 15270 << 1018;
        QTest::newRow("96 dpi barre") << 96.0 << 885 << 59;
        QTest::newRow("120 dpi") << 120.0 << 1440 << 120;
        QTest::newRow("zéro") << 96.0 << 0 << 0;
    }
    void twips()
    {
        QFETCH(double, dpi);
        QFETCH(int, twips);
        QFETCH(int, pixels);
        Ecran::fixer(QSize(1024, 768), dpi);
        QCOMPARE(Twips::versPixels(twips), pixels);
        // Pixels to twips and back must give the same pixels, so depuisPixels and versPixels must
        // round consistently with each other.
        QCOMPARE(Twips::versPixels(Twips::depuisPixels(pixels)), pixels);
        // liberer undoes fixer so that the fixed screen does not carry over into later slots.
        Ecran::liberer();
    }

    void ecranFixe()
    {
        Ecran::fixer(QSize(1024, 768));
        // Without a dpi, fixer uses one that gives 15 twips a pixel: 1024 × 15 = 15360 and 768 ×
        // 15 = 11520.
        QCOMPARE(Ecran::tailleTwips(), QSize(15360, 11520));
        Ecran::liberer();
        QCOMPARE(Ecran::taillePixels(), QSize(800, 800)); // the offscreen screen
    }

    // The integer holds red in its lowest byte, then green, then blue. For example, 33023 is
    // 0x80FF, giving red 255 and green 128, and 4194304 is 0x400000, giving blue 64.
    void couleurs_data()
    {
        QTest::addColumn<qint64>("bgr");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("bleu foncé &H400000") << qint64(4194304) << QColor(0, 0, 64);
        QTest::newRow("vert &HFF00") << qint64(65280) << QColor(0, 255, 0);
        QTest::newRow("rouge") << qint64(255) << QColor(255, 0, 0);
        QTest::newRow("orange") << qint64(33023) << QColor(255, 128, 0);
        QTest::newRow("blanc") << qint64(16777215) << QColor(255, 255, 255);
    }
    void couleurs()
    {
        QFETCH(qint64, bgr);
        QFETCH(QColor, couleur);
        QCOMPARE(CouleurBGR::versQColor(bgr), couleur);
        QCOMPARE(CouleurBGR::depuisQColor(couleur), bgr);
        // ecrire and lire make a round trip through text; magenta is the fallback, which must not
        // be what comes back.
        QCOMPARE(CouleurBGR::lire(CouleurBGR::ecrire(couleur), Qt::magenta), couleur);
    }

    // A text that is not a number, a negative one, or one past 16777215 (white, the largest
    // colour) gives the fallback colour.
    void couleurIlisible()
    {
        QCOMPARE(CouleurBGR::lire("bleu", Qt::magenta), QColor(Qt::magenta));
        QCOMPARE(CouleurBGR::lire("-5", Qt::magenta), QColor(Qt::magenta));
        QCOMPARE(CouleurBGR::lire("16777216", Qt::magenta), QColor(Qt::magenta));
    }

    // Keypad keys carry Qt::KeypadModifier and get codes of their own: 5 gives 0x65 on the keypad
    // and 0x35 with Shift on the row. Minus gives 0x6D on the keypad and 0x36 on the row.
    // Unshifted keys of the French digit row give the code of the digit they share, and an unknown
    // key gives 0.
    void touches_data()
    {
        QTest::addColumn<int>("cle");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<int>("vk");
        QTest::newRow("flèche droite") << int(Qt::Key_Right) << 0 << 0x27;
        QTest::newRow("page suivante") << int(Qt::Key_PageDown) << 0 << 0x22;
        QTest::newRow("échap") << int(Qt::Key_Escape) << 0 << 0x1B;
        QTest::newRow("espace") << int(Qt::Key_Space) << 0 << 0x20;
        QTest::newRow("entrée") << int(Qt::Key_Return) << 0 << 0x0D;
        QTest::newRow("entrée du pavé") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0x0D;
        QTest::newRow("lettre T") << int(Qt::Key_T) << 0 << 0x54;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 0x70;
        QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 0x7B;
        QTest::newRow("chiffre 5 rangée") << int(Qt::Key_5) << int(Qt::ShiftModifier) << 0x35;
        QTest::newRow("5 du pavé") << int(Qt::Key_5) << int(Qt::KeypadModifier) << 0x65;
        QTest::newRow("0 du pavé") << int(Qt::Key_0) << int(Qt::KeypadModifier) << 0x60;
        QTest::newRow("+ du pavé") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 0x6B;
        QTest::newRow("- du pavé") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 0x6D;
        QTest::newRow("* du pavé") << int(Qt::Key_Asterisk) << int(Qt::KeypadModifier) << 0x6A;
        QTest::newRow("/ du pavé") << int(Qt::Key_Slash) << int(Qt::KeypadModifier) << 0x6F;
        QTest::newRow("point du pavé") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << 0x6E;
        QTest::newRow("début du pavé sans verr num") << int(Qt::Key_Home) << int(Qt::KeypadModifier) << 0x24;
        QTest::newRow("& = 1 français") << int(Qt::Key_Ampersand) << 0 << 0x31;
        QTest::newRow("é = 2 français") << int(Qt::Key_Eacute) << 0 << 0x32;
        QTest::newRow("\" = 3 français") << int(Qt::Key_QuoteDbl) << 0 << 0x33;
        QTest::newRow("( = 5 français") << int(Qt::Key_ParenLeft) << 0 << 0x35;
        QTest::newRow("- = 6 français") << int(Qt::Key_Minus) << 0 << 0x36;
        QTest::newRow("à = 0 français") << int(Qt::Key_Agrave) << 0 << 0x30;
        QTest::newRow("+ clavier") << int(Qt::Key_Plus) << 0 << 0xBB;
        QTest::newRow("inconnue") << int(Qt::Key_Launch0) << 0 << 0;
    }
    void touches()
    {
        QFETCH(int, cle);
        QFETCH(int, modificateurs);
        QFETCH(int, vk);
        // Only the key and modifiers are set and the event's text stays empty, so depuisEvenement
        // must work from those two alone.
        QKeyEvent e(QEvent::KeyPress, cle, Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(ToucheVirtuelle::depuisEvenement(&e), vk);
    }

    // Each listed code must map to a Qt key, and mapping that key with its modifiers back must
    // return the code. Row names show the code in two-digit hexadecimal, so 0x08 becomes "vk 08".
    void toucheParSonCode_data()
    {
        QTest::addColumn<int>("vk");
        for (int vk : {0x08, 0x0D, 0x1B, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x2E, 0x31, 0x39,
                       0x41, 0x5A, 0x60, 0x69, 0x6A, 0x6B, 0x6D, 0x6E, 0x6F, 0x70, 0x7B, 0x13})
            QTest::newRow(qPrintable(QStringLiteral("vk %1").arg(vk, 2, 16, QLatin1Char('0')))) << vk;
    }
    void toucheParSonCode()
    {
        QFETCH(int, vk);
        const ToucheVirtuelle::ToucheQt t = ToucheVirtuelle::versQt(vk);
        // Key_unknown marks a code that versQt cannot map, and no listed code may give it.
        QVERIFY(t.cle != Qt::Key_unknown);
        QCOMPARE(ToucheVirtuelle::depuisQt(t.cle, t.modificateurs), vk);
    }
};

TAVELINX_TEST_MAIN(TstLocaleUnites)
#include "tst_locale_unites.moc"
