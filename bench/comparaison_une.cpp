// One folder comparison of the update tool ("Mise à jour") as a program of
// its own: the child that bench_comparaison times beside rsync. Lists the
// source folder as the tool's file list does (pattern "*"), compares it
// with the destination on the program's drive map, and prints how many
// files are to be copied and how many of them are missing at the
// destination. Built from the comparison and what it reads only, on Qt
// Core (and Qt SQL, for the settings the drive map reads), so that its
// start is that of a program doing this work and no other.
//
//   bench_comparaison_une <source> <destination>   (Windows paths)
#include "CarteLecteurs.h"
#include "ComparaisonDossiers.h"
#include "NomsListeFichiers.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_comparaison_une <source> <destination>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString destination = QString::fromLocal8Bit(argv[2]);
    const ComparaisonDossiers::Resultat r = ComparaisonDossiers::comparer(
        source, destination, NomsListeFichiers::noms(source, QStringLiteral("*")), CarteLecteurs::courante());
    std::printf("%lld %d\n", static_cast<long long>(r.noms.size()), r.absents);
    return 0;
}
