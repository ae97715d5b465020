// The breaks of the day without a window: which break is due at a given
// moment, against a clock of the test's own.
#include "EnvironnementTest.h"
#include "Pauses.h"

#include <QtTest>

class TstPauses : public QObject {
    Q_OBJECT
    QDateTime m_maintenant;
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
        for (int f : faites)
            p.definirFaite(Pauses::Moment(f), true);
        QCOMPARE(p.due(), code);
    }

    void marquage()
    {
        m_maintenant = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
        Pauses p(horloge());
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
        QTest::newRow("9,5 à 9:30:01") << 9.5f << QTime(9, 30, 1) << true;
        QTest::newRow("0 à minuit") << 0.0f << QTime(0, 0) << false;
        QTest::newRow("24 à 23:59:59") << 24.0f << QTime(23, 59, 59) << false;
    }
    void heurePassee()
    {
        QFETCH(float, heure);
        QFETCH(QTime, maintenant);
        QFETCH(bool, passee);
        QCOMPARE(Pauses::heurePassee(heure, QDateTime(QDate(2026, 3, 10), maintenant)), passee);
    }
};

TAVELINX_TEST_MAIN(TstPauses)
#include "tst_pauses.moc"
