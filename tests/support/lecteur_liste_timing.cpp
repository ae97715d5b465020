// lecteur_liste_timing <store file> <application> <timing list>
// Loads a timing list as the durations window of another program does,
// stores its rows as that program's course durations, and prints the
// title, then "code=duration" for each stored duration.
// Exit code 0 when the list was read, 3 when it is not a timing list.
#include "DureesCours.h"
#include "ListeTiming.h"
#include "ReglagesRegistre.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    ReglagesRegistre reglages(QString::fromLocal8Bit(argv[1]), 30000);
    const std::optional<ListeTiming::Contenu> liste = ListeTiming::lire(QString::fromLocal8Bit(argv[3]));
    if (!liste)
        return 3;
    DureesCours durees(QString::fromLocal8Bit(argv[2]), reglages);
    for (const QString& l : liste->lignes)
        if (const std::optional<ListeTiming::Ligne> d = ListeTiming::decouper(l))
            durees.ecrire(d->code, d->duree);
    QTextStream sortie(stdout);
    sortie.setEncoding(QStringConverter::Utf8);
    sortie << liste->titre << "\n";
    for (const auto& [code, duree] : durees.liste())
        sortie << code << "=" << duree << "\n";
    return 0;
}
