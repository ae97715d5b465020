/*
 * Reads a course file through Deroule, keeping at most MaxEntrees entries, and strips the pair of
 * quotes from around a given path.
 */
#include "DerouleManuel.h"
#include "Deroule.h"

DerouleManuel DerouleManuel::lire(const QString& fichier)
{
    DerouleManuel d;
    const Deroule::Lecture lu = Deroule::lire(fichier, MaxEntrees + 1);
    if (lu.illisible)
        return d;
    d.entrees = lu.deroule.entrees;
    // When the course is too long, the first MaxEntrees entries stay and the method returns before
    // the ATA code is read, so `ata` stays empty.
    if (d.entrees.size() > MaxEntrees) {
        d.entrees = d.entrees.mid(0, MaxEntrees);
        d.tropDeVues = true;
        return d;
    }
    d.ata = AtaDuChemin(lu.deroule.chemin);
    return d;
}

QString DerouleManuel::sansGuillemets(const QString& chemin)
{
    if (chemin.size() >= 2 && chemin.front() == u'"' && chemin.back() == u'"')
        return chemin.mid(1, chemin.size() - 2);
    return chemin;
}
