// tavelinx-echantillon <folder of the built programs>
//
// Leaves a working sample classroom (ClasseExemple): the program folder
// C:\<AppNom>\Vuzaz\Programmes with the launchers of the built programs,
// their sounds, the help pages and a text database, a sample chapter and
// course, and the settings that link the player and the console, written
// only where nothing is set yet. Then takes the pictures of the programs'
// windows that the help shows (CapturesFenetres) and puts them beside the
// help. Prints what it did.
//
// The pictures are taken by the tool started again as
//   tavelinx-echantillon --captures <folder of the pictures> <folder of the built programs>
// in a private tree of its own (drive C:, settings, caches, locks), with its
// own sample classroom: taking them changes nothing of the trainer's, and
// neither a running program nor the trainer's settings show in them.

#include "CapturesFenetres.h"
#include "ClasseExemple.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The pictures, by the tool in a private tree; false when they could not
// all be taken (the help then shows their captions).
bool prendreImages(const QString& binaires, QTextStream& journal)
{
    const QString dossier = ClasseExemple::dossierImagesAide();
    QTemporaryDir prive;
    if (dossier.isEmpty() || !prive.isValid())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const auto place = [&prive](const QString& nom) {
        const QString chemin = prive.filePath(nom);
        QDir().mkpath(chemin);
        QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return chemin;
    };
    env.insert(QStringLiteral("TAVELINX_DRIVE_C"), place(QStringLiteral("C")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), place(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), place(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), place(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), place(QStringLiteral("run")));
    env.insert(QStringLiteral("TAVELINX_PRINT_DIR"), place(QStringLiteral("impression")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); // no keyring is asked
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    journal << "Images des fenêtres pour l'aide : " << dossier << "\n";
    journal.flush();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--captures"), dossier, binaires});
    const bool fini = p.waitForFinished(120000);
    if (!fini) {
        p.kill();
        p.waitForFinished(5000);
    }
    journal << QString::fromLocal8Bit(p.readAllStandardOutput());
    return fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString usage = QStringLiteral("usage: tavelinx-echantillon <dossier des programmes construits>\n");
    const QStringList arguments = app.arguments().mid(1);
    const QString argument = arguments.value(0);
    if (arguments.size() == 1 && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
        QTextStream(stdout) << usage;
        return 0;
    }
    QTextStream journal(stdout);
    if (arguments.size() == 3 && argument == QLatin1String("--captures") && QDir(arguments.at(1)).exists()
        && QDir(arguments.at(2)).exists()) {
        QString rien;
        QTextStream silence(&rien);
        if (!ClasseExemple::installer(QDir(arguments.at(2)).absolutePath(), silence))
            return 1;
        return CapturesFenetres::enregistrer(QDir(arguments.at(1)).absolutePath(), journal) ? 0 : 1;
    }
    // Anything else that looks like an option is refused rather than taken
    // for a folder: the tool writes a whole classroom where it is told.
    if (arguments.size() != 1 || argument.startsWith(QLatin1Char('-')) || !QDir(argument).exists()) {
        QTextStream(stderr) << usage;
        return 2;
    }
    const QString binaires = QDir(argument).absolutePath();
    ClasseExemple::preparerDossiersDeBase(journal);
    if (!ClasseExemple::installer(binaires, journal))
        return 1;
    if (!prendreImages(binaires, journal))
        journal << "  les images manquantes sont remplacées dans l'aide par leur légende\n";
    return 0;
}
