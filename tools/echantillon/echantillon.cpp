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
    if (argc < 2) {
        QTextStream(stderr) << "usage: tavelinx-echantillon <dossier des programmes construits>\n";
        return 2;
    }
    QTextStream journal(stdout);
    return ClasseExemple::installer(QDir(QString::fromLocal8Bit(argv[1])).absolutePath(), journal) ? 0 : 1;
}
