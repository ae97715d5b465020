// tavelinx-echantillon <folder of the built programs>
//
// Leaves a working sample classroom (ClasseExemple): the program folder
// C:\<AppNom>\Vuzaz\Programmes with the launchers of the built programs,
// their sounds and a text database, a sample chapter and course, and the
// settings that link the player and the console, written only where nothing
// is set yet. Prints what it did.

#include "ClasseExemple.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString usage = QStringLiteral("usage: tavelinx-echantillon <dossier des programmes construits>\n");
    const QString argument = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
        QTextStream(stdout) << usage;
        return 0;
    }
    // Anything else that looks like an option is refused rather than taken
    // for a folder: the tool writes a whole classroom where it is told.
    if (argc != 2 || argument.startsWith(QLatin1Char('-')) || !QDir(argument).exists()) {
        QTextStream(stderr) << usage;
        return 2;
    }
    QTextStream journal(stdout);
    return ClasseExemple::installer(QDir(argument).absolutePath(), journal) ? 0 : 1;
}
