/*
 * Builds the remote-control position from the course model's current entry.
 */
#include "PositionTelecommande.h"
#include "Deroule.h"
#include "NavigationCours.h"

namespace PositionTelecommande {

QString ataAffiche(const NavigationCours& cours, const QString& actuel)
{
    const QString code = AtaDuChemin(cours.chemin());
    return code.isEmpty() ? actuel : code;
}

FichierTelecommande::Position position(const NavigationCours& cours, const QString& ata)
{
    const int etap = cours.etap();
    FichierTelecommande::Position p;
    // With an empty ata, the code comes from the course file's name.
    p.ata = ata.isEmpty() ? AtaDuVuzaz(QString(), cours.fichier()) : ata;
    p.entree = cours.entree(etap);
    p.vues = cours.vues();
    // entree gives an empty string past the end, so at the last entry suivante is empty.
    p.suivante = cours.entree(etap + 1);
    p.etape = etap;
    return p;
}

}
