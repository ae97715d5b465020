/*
 * Builds each test process's private tree under one temporary folder and points the XDG folders
 * and the two drive variables into it. Every folder name starts with the current generation, so
 * nouveau() gets fresh empty folders by raising the counter rather than deleting old ones, then
 * rebuilds the settings store and drive map on the new paths. preparer() runs once, before the
 * application exists, and installs the test doubles held in function statics.
 */
#include "EnvironnementTest.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "DialoguesScriptes.h"
#include "Lanceur.h"
#include "LanceurEnregistreur.h"
#include "ModuleMedias.h"
#include "SonsEnregistres.h"
#include "ReglagesRegistre.h"
#include "TravauxOrphelins.h"
#include "TrousseauMemoire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <memory>

namespace {
QTemporaryDir& dossier()
{
    // Created on first use and removed when the process ends; every generation's folders live
    // inside it.
    static QTemporaryDir d(QDir::tempPath() + QStringLiteral("/tavelinx-test-XXXXXX"));
    return d;
}
int& generation()
{
    static int g = 0;
    return g;
}
QString sous(const QString& nom)
{
    // With generation 2 and nom "C" this gives "<temp>/2-C", so an older generation's files stay
    // on disk but are no longer pointed at.
    return dossier().path() + QStringLiteral("/%1-%2").arg(generation()).arg(nom);
}

void definirDossiers()
{
    // A background job of the test before (a view still being decoded after
    // its window went, a worker whose owner was destroyed and that the
    // keeper holds) reads the environment, the drive map and through it the
    // settings as it runs: they are replaced only once it has ended.
    TravauxOrphelins::attendreTous();
    // Both waits come before any variable changes, so no job still running can read a
    // half-replaced environment.
    QThreadPool::globalInstance()->waitForDone();
    const QStringList noms{QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("cache"),
                           QStringLiteral("run"), QStringLiteral("C"), QStringLiteral("D")};
    for (const QString& n : noms)
        QDir().mkpath(sous(n));
    // Owner-only rights, as the XDG base directory rules ask of the runtime folder.
    QFile::setPermissions(sous(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", sous(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", sous(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", sous(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", sous(QStringLiteral("state")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", sous(QStringLiteral("run")).toLocal8Bit());
    qputenv("TAVELINX_DRIVE_C", sous(QStringLiteral("C")).toLocal8Bit());
    qputenv("TAVELINX_DRIVE_D", sous(QStringLiteral("D")).toLocal8Bit());
    // Reset only once the new paths are in the environment, so the settings store and drive map
    // pick them up.
    ReglagesRegistre::reinitialiserCourant();
    CarteLecteurs::reinitialiserCourante();
}
}

namespace EnvironnementTest {

void preparer()
{
    // Keeps a platform the caller chose, such as X11; otherwise windows render offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("TAVELINX_PRINT_DIR");
    qunsetenv("TAVELINX_APPNOM");
    definirDossiers();
    // Statics so the installed doubles outlive every test; a second call installs the same objects
    // again.
    static DialoguesScriptes dialogues;
    static LanceurEnregistreur lanceur;
    static TrousseauMemoire trousseau;
    static SonsEnregistres sons;
    Dialogues::installer(&dialogues);
    Lanceur::installer(&lanceur);
    Trousseau::installer(&trousseau);
    JoueurSons::installer(&sons);
    // The media module is built beside the programs, not the tests.
    ModuleMedias::definirDossier(QStringLiteral(TAVELINX_BIN_DIR));
}

bool ecranDeClasse()
{
    const QString ecran = racine() + QStringLiteral("/ecran-1024x768.json");
    QFile config(ecran);
    // Any failed open, write or flush returns false and leaves the platform variable untouched.
    if (!config.open(QIODevice::WriteOnly)
        || config.write(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               < 0
        || !config.flush())
        return false;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(ecran));
    return true;
}

void nouveau()
{
    ++generation();
    definirDossiers();
}

QString racineC() { return sous(QStringLiteral("C")); }
QString racineD() { return sous(QStringLiteral("D")); }
QString racine() { return dossier().path(); }

}
