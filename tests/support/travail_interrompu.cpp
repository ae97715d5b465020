// travail_interrompu <programme> <prefixe>
// Starts a piece of private work (FichierTravail), writes a little into its
// file, prints the file's path and then waits to be killed, as a compaction
// killed in the middle of its copy leaves things.
#include "FichierTravail.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    FichierTravail travail(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (travail.chemin().isEmpty())
        return 3;
    QFile f(travail.chemin());
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(4096, 'x')) != 4096 || !f.flush())
        return 4;
    std::printf("%s\n", QFile::encodeName(travail.chemin()).constData());
    std::fflush(stdout);
    for (;;)
        ::pause();
}
