// The breaks of the day without a window: which break is due at a given
// moment, against a clock of the test's own; the hours as the settings keep
// them, in the French form.
#include "EnvironnementTest.h"
#include "Pauses.h"
#include "ReglagesPauses.h"

#include <QtTest>

// Each test builds a Pauses whose clock reads m_maintenant, so the test sets the time before
// asking what is due.
class TstPauses : public QObject {
    Q_OBJECT
    QDateTime m_maintenant;
    // The lambda captures this and reads m_maintenant at each call, so a later change moves the
    // clock of a Pauses that already exists.
    Pauses::Horloge horloge()
    {
        return [this] { return m_maintenant; };
    }

private Q_SLOTS:
    void due_data()
    {
        QTest::addColumn<QTime>("heure");
        QTest::addColumn<QList<int>>("faites");
        QTest::addColumn<QString>("code");
        // The default hours apply here: 9:30, 11:15, 14:30 and 16:15. At 11:20 both the morning
        // and lunch breaks are past; lunch (PB) wins, and once lunch is done the morning (PM) is
        // still due.
        QTest::newRow("avant la pause du matin") << QTime(9, 29) << QList<int>{} << "";
        QTest::newRow("matin") << QTime(9, 31) << QList<int>{} << "PM";
        QTest::newRow("matin faite") << QTime(9, 31) << QList<int>{Pauses::Matin} << "";
        QTest::newRow("déjeuner l'emporte") << QTime(11, 20) << QList<int>{} << "PB";
        QTest::newRow("déjeuner fait, matin dû") << QTime(11, 20) << QList<int>{Pauses::Dejeuner} << "PM";
        QTest::newRow("après-midi") << QTime(14, 31) << QList<int>{Pauses::Matin, Pauses::Dejeuner} << "PA";
        QTest::newRow("fin de journée") << QTime(16, 16) << QList<int>{} << "PD";
        QTest::newRow("toutes faites") << QTime(17, 0)
                                       << QList<int>{Pauses::Matin, Pauses::Dejeuner, Pauses::Soir, Pauses::Depart}
                                       << "";
    }
    void due()
    {
        QFETCH(QTime, heure);
        QFETCH(QList<int>, faites);
        QFETCH(QString, code);
        m_maintenant = QDateTime(QDate(2026, 3, 10), heure);
        Pauses p(horloge());
        // Each break listed is marked done before due() is asked.
        for (int f : faites)
            p.definirFaite(Pauses::Moment(f), true);
        QCOMPARE(p.due(), code);
    }

    void marquage()
    {
        m_maintenant = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
        Pauses p(horloge());
        // With the hours at 8, 13, 15 and 18 and the clock at noon, only the 8 o'clock break is
        // past.
        p.definirHeures({8.0f, 13.0f, 15.0f, 18.0f});
        // Start-up: exactly the breaks already past.
        p.definirFaite(Pauses::Depart, true);
        p.marquerPassees();
        QVERIFY(p.faite(Pauses::Matin));
        QVERIFY(!p.faite(Pauses::Dejeuner));
        QVERIFY(!p.faite(Pauses::Depart));
        QCOMPARE(p.due(), QString());
        // Later in the day the meal is due; the break screen closed marks it
        // done and unmarks nothing.
        m_maintenant = m_maintenant.addSecs(2 * 3600);
        QCOMPARE(p.due(), "PB");
        p.definirFaite(Pauses::Depart, true);
        // ajouterPassees adds lunch as past but keeps departure marked, unlike marquerPassees.
        p.ajouterPassees();
        QVERIFY(p.faite(Pauses::Dejeuner));
        QVERIFY(p.faite(Pauses::Depart));
        QVERIFY(!p.faite(Pauses::Soir));
        QCOMPARE(p.due(), QString());
    }

    void heurePassee_data()
    {
        QTest::addColumn<float>("heure");
        QTest::addColumn<QTime>("maintenant");
        QTest::addColumn<bool>("passee");
        // A break counts as passed only once whole seconds go strictly past its hour. At
        // 9:30:00.999 the 9.5 break has not passed, and at 9:30:01 it has.
        QTest::newRow("9,5 à 9:30:01") << 9.5f << QTime(9, 30, 1) << true;
        QTest::newRow("0 à minuit") << 0.0f << QTime(0, 0) << false;
        QTest::newRow("24 à 23:59:59") << 24.0f << QTime(23, 59, 59) << false;
        QTest::newRow("24 à 23:59:59,999") << 24.0f << QTime(23, 59, 59, 999) << false;
        QTest::newRow("9,5 à 9:30 juste") << 9.5f << QTime(9, 30) << false;
        QTest::newRow("9,5 à 9:30:00,999") << 9.5f << QTime(9, 30, 0, 999) << false;
        QTest::newRow("0 à 00:00:01") << 0.0f << QTime(0, 0, 1) << true;
        // 23.99 hours is 23:59:24, so 23:59:59 is past it. 24 and 25 are never passed within the
        // day.
        QTest::newRow("23,99 à 23:59:59") << 23.99f << QTime(23, 59, 59) << true;
        QTest::newRow("25 à 23:59:59") << 25.0f << QTime(23, 59, 59) << false;
    }
    void heurePassee()
    {
        QFETCH(float, heure);
        QFETCH(QTime, maintenant);
        QFETCH(bool, passee);
        QCOMPARE(Pauses::heurePassee(heure, QDateTime(QDate(2026, 3, 10), maintenant)), passee);
    }

    // An hour as the settings keep it: seven significant digits at most,
    // in the French form, whatever the machine's locale.
    void texteDUneHeure_data()
    {
        QTest::addColumn<float>("heure");
        QTest::addColumn<QString>("texte");
        QTest::newRow("9,5") << 9.5f << "9,5";
        QTest::newRow("11,25") << 11.25f << "11,25";
        QTest::newRow("entière") << 12.0f << "12";
        // 9 + 20/60 is kept to seven significant digits: 9,333333.
        QTest::newRow("un tiers") << 9.0f + 20.0f / 60.0f << "9,333333";
        QTest::newRow("négative") << -0.25f << "-0,25";
        QTest::newRow("zéro") << 0.0f << "0";
    }
    void texteDUneHeure()
    {
        QFETCH(float, heure);
        QFETCH(QString, texte);
        QCOMPARE(ReglagesPauses::texte(heure), texte);
        // Reading the text back gives the very same float, so the stored form goes both ways.
        QCOMPARE(ReglagesPauses::lire(texte), std::optional<float>(heure));
    }

    void lectureDUneHeure_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("lue");
        QTest::addColumn<float>("heure");
        QTest::newRow("virgule") << "14,5" << true << 14.5f;
        // A comma or a point and blanks around are accepted, and so is any finite value, 25 and -1
        // included. Letters, empty text, trailing letters, inf, nan and 1e39, which is beyond
        // float range, are refused.
        QTest::newRow("point") << "9.5" << true << 9.5f;
        QTest::newRow("blancs autour") << " 16,25 " << true << 16.25f;
        QTest::newRow("25") << "25" << true << 25.0f;
        QTest::newRow("-1") << "-1" << true << -1.0f;
        QTest::newRow("lettres") << "abc" << false << 0.0f;
        QTest::newRow("vide") << "" << false << 0.0f;
        QTest::newRow("chiffres puis lettres") << "9h30" << false << 0.0f;
        QTest::newRow("infini") << "inf" << false << 0.0f;
        QTest::newRow("pas un nombre") << "nan" << false << 0.0f;
        QTest::newRow("hors d'un nombre simple") << "1e39" << false << 0.0f;
    }
    void lectureDUneHeure()
    {
        QFETCH(QString, texte);
        QFETCH(bool, lue);
        QFETCH(float, heure);
        const std::optional<float> h = ReglagesPauses::lire(texte);
        QCOMPARE(h.has_value(), lue);
        // The value is checked only when the text was read.
        if (lue)
            QCOMPARE(*h, heure);
    }
};

TAVELINX_TEST_MAIN(TstPauses)
#include "tst_pauses.moc"
