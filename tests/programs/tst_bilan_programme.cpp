// What the tests that start a program make of its end (Programme): a
// sanitizer's report on the program's error output fails the test, whether
// the program ended by itself or was stopped by the test; so does a status
// other than 0 or a signal the test did not send. Stand-in programs write
// what the sanitizers write.
#include "EnvironnementTest.h"
#include "Programme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

class TstBilanProgramme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A program that ends by itself.
    void finParLuiMeme_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("raison"); // empty: the test passes
        QTest::newRow("fin normale") << "echo 'message ordinaire' >&2; exit 0" << "";
        QTest::newRow("code 1") << "exit 1" << "sh : fini avec le code 1";
        QTest::newRow("tué") << "kill -9 $$" << "sh : arrêté par un signal";
        QTest::newRow("utilisation après libération")
            << "echo '==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020' >&2; exit 1"
            << "sh : fini avec le code 1, rapport « ERROR: AddressSanitizer »";
        QTest::newRow("fuite")
            << "echo '==4242==ERROR: LeakSanitizer: detected memory leaks' >&2; exit 23"
            << "sh : fini avec le code 23, rapport « ERROR: LeakSanitizer »";
        QTest::newRow("comportement indéfini, statut 0")
            << "echo 'Organisate.cpp:12:5: runtime error: signed integer overflow' >&2; exit 0"
            << "sh : rapport « : runtime error: »";
    }
    void finParLuiMeme()
    {
        QFETCH(QString, script);
        QFETCH(QString, raison);
        Programme p(QProcessEnvironment::systemEnvironment(), QStringLiteral("/bin/sh"), {"-c", script});
        QVERIFY(p.demarre());
        QVERIFY(p.finit(-1)); // bounded by the test's time-out
        QCOMPARE(p.bilan(), raison);
        p.bilanVerifie();
    }

    // A program that ends before what the test waits for (its window, a
    // file): the wait ends at once and says how the program ended and what
    // it wrote, instead of running out its time and saying only that.
    void finAvantLAttente_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("sortie d'erreur, code 1")
            << "/bin/sh" << QStringList{"-c", "echo 'could not connect to display' >&2; exit 1"}
            << QStringList{"sh a fini avant sa fenêtre (fini avec le code 1)", "could not connect to display"};
        QTest::newRow("sortie standard, signal")
            << "/bin/sh" << QStringList{"-c", "echo 'plus de mémoire'; kill -9 $$"}
            << QStringList{"sh a fini avant sa fenêtre (arrêté par un signal)", "plus de mémoire"};
        // The player itself, with a display that does not exist.
        QTest::newRow("lecteur sans écran")
            << "Vuzaz" << QStringList{} << QStringList{"Vuzaz a fini avant sa fenêtre", "could not connect to display"};
    }
    void finAvantLAttente()
    {
        QFETCH(QString, programme);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, attendus);
        EnvironnementTest::nouveau();
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert("QT_QPA_PLATFORM", "xcb");
        environnement.insert("DISPLAY", ":65000");
        Programme p(environnement, programme, arguments);
        QVERIFY(p.demarre());
        QElapsedTimer duree;
        duree.start();
        const QString raison = p.attendre([] { return false; }, 120000, QStringLiteral("sa fenêtre"));
        // Not its whole time-out: the end of the program ended the wait.
        QVERIFY2(duree.elapsed() < 60000, qPrintable(raison));
        for (const QString& attendu : attendus)
            QVERIFY2(raison.contains(attendu), qPrintable(raison));
        p.bilanVerifie();
    }

    // The object's end fails the test on such a report, as it does in every
    // test that starts a program, the program's status 0 notwithstanding.
    void rapportFaitEchouerLEssai()
    {
        {
            Programme p(QProcessEnvironment::systemEnvironment(), QStringLiteral("/bin/sh"),
                        {"-c", "echo '==4242==ERROR: LeakSanitizer: detected memory leaks' >&2; exit 0"});
            QVERIFY(p.demarre());
            QVERIFY(p.finit(-1));
            QEXPECT_FAIL("", "la fuite signalée fait échouer l'essai", Continue);
        }
        // Still expected to fail here (an XPASS) when the end above let the
        // report pass.
        QVERIFY(true);
    }

    // A program the test looks at while it runs and then stops: the signal
    // is the test's, a report written before it is not.
    void arreteParLEssai_data()
    {
        QTest::addColumn<QString>("ecrit");
        QTest::addColumn<QString>("raison");
        QTest::newRow("rien") << "" << "";
        QTest::newRow("utilisation après libération")
            << "echo '==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020' >&2"
            << "sh : rapport « ERROR: AddressSanitizer »";
        QTest::newRow("comportement indéfini")
            << "echo 'Organisate.cpp:12:5: runtime error: load of misaligned address' >&2"
            << "sh : rapport « : runtime error: »";
    }
    void arreteParLEssai()
    {
        QFETCH(QString, ecrit);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString pret = dossier.filePath("pret");
        // The program says it is running (and has written its report) by a
        // file, then runs until it is stopped.
        Programme p(QProcessEnvironment::systemEnvironment(), QStringLiteral("/bin/sh"),
                    {"-c", ecrit + (ecrit.isEmpty() ? "" : "; ") + ": > \"$0\"; exec cat", pret});
        QVERIFY(p.demarre());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pret), 240000);
        QVERIFY(p.arreter());
        QCOMPARE(p.bilan(), raison);
        p.bilanVerifie();
    }

    // A program that ended by itself before the test stopped it: its end
    // counts as it came.
    void finiAvantLArret()
    {
        Programme p(QProcessEnvironment::systemEnvironment(), QStringLiteral("/bin/sh"), {"-c", "exit 1"});
        QVERIFY(p.demarre());
        QVERIFY(p.finit(-1));
        QVERIFY(!p.arreter());
        QCOMPARE(p.bilan(), "sh : fini avec le code 1");
        p.bilanVerifie();
    }
};

TAVELINX_TEST_MAIN(TstBilanProgramme)
#include "tst_bilan_programme.moc"
