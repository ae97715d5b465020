#pragma once
#include <QString>
#include <QtTest>

// Every test process runs in a private tree: settings, data, cache and
// runtime folders, and drives C: and D:, all under one temporary folder.
// The scripted dialogs, the recording launcher, a keyring in memory and the
// recording sound player are installed, so that no test can show a real box,
// start a real program, reach the desktop's keyring or play a sound by
// accident.
namespace EnvironnementTest {
// Called before the application object exists.
void preparer();
// Fresh empty drives and settings store, for a test that needs them clean.
void nouveau();
// The native folders behind the drives.
QString racineC();
QString racineD();
// The temporary folder of the whole process.
QString racine();
// Called after preparer() and before the application object exists: Qt's
// offscreen screen at the classroom's size (1024 x 768 at 96 dpi), so that a
// maximised window takes that size. False when its description cannot be
// written.
bool ecranDeClasse();
}

#define TAVELINX_TEST_MAIN(Classe)                  \
    int main(int argc, char* argv[])                \
    {                                               \
        EnvironnementTest::preparer();              \
        QApplication app(argc, argv);               \
        app.setAttribute(Qt::AA_Use96Dpi, true);    \
        Classe test;                                \
        QTEST_SET_MAIN_SOURCE_PATH                  \
        return QTest::qExec(&test, argc, argv);     \
    }

// The same, on one offscreen screen of 1024 x 768.
#define TAVELINX_TEST_MAIN_ECRAN_CLASSE(Classe)     \
    int main(int argc, char* argv[])                \
    {                                               \
        EnvironnementTest::preparer();              \
        if (!EnvironnementTest::ecranDeClasse())    \
            return 1;                               \
        QApplication app(argc, argv);               \
        app.setAttribute(Qt::AA_Use96Dpi, true);    \
        Classe test;                                \
        QTEST_SET_MAIN_SOURCE_PATH                  \
        return QTest::qExec(&test, argc, argv);     \
    }
