#include "ReecritureChemin.h"
#include "CarteLecteurs.h"
#include "FichierCours.h"
#include "FichierTexte.h"

namespace ReecritureChemin {

std::optional<QString> nouvelleLigne(const QString& ligne1, const QString& retire, const QString& remplace)
{
    // Example: with line "C:\Old\Vues", retire "old" and remplace "D:\New", the match is found at
    // 3, and the result is "D:\New\Vues".
    const qsizetype p = ligne1.indexOf(retire, 0, Qt::CaseInsensitive);
    if (p < 0)
        return std::nullopt;
    return remplace + ligne1.mid(p + retire.size());
}

Resultat reecrire(const QString& fichier, const QString& retire, const QString& remplace)
{
    const QString natif = versNatif(fichier);
    const std::optional<QStringList> lignes = natif.isEmpty() ? std::nullopt : FichierTexte::lireLignes(natif);
    if (!lignes || lignes->isEmpty())
        return lignes ? Resultat::Inchange : Resultat::Echec;
    const std::optional<QString> premiere = nouvelleLigne(lignes->first(), retire, remplace);
    if (!premiere)
        return Resultat::Inchange;
    QStringList nouvelles = *lignes;
    nouvelles[0] = *premiere;
    return FichierCours::reecrire(natif, nouvelles) ? Resultat::Reecrit : Resultat::Echec;
}
}
