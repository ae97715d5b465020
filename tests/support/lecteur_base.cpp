// lecteur_base <native text database>
// Another program reading a text database: opens it for reading (holding
// its lock file as every program that has the base open does), prints
// "ouverte" on a line of its own, and keeps it open until its standard input
// closes. Exit code 0 once it closed the base, 3 when it could not open it.
#include "BaseTexte.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    BaseTexte base;
    if (!base.ouvrir(QString::fromLocal8Bit(argv[1]), BaseTexte::Acces::LectureSeule)) {
        QTextStream(stderr) << base.erreur().message << "\n";
        return 3;
    }
    std::puts("ouverte");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    base.fermer();
    return 0;
}
