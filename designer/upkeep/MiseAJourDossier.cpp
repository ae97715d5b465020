#include "MiseAJourDossier.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"

CopieFichier::Resultat MiseAJourDossier::copierUn(const QString& source, const QString& destination, const QString& nom)
{
    const QString de = versNatif(CheminWindows::joindre(source, nom));
    const QString vers = versNatif(CheminWindows::joindre(destination, nom));
    if (nom.isEmpty() || de.isEmpty() || vers.isEmpty())
        return CopieFichier::Resultat::Echec;
    return CopieFichier::copier(de, vers);
}

MiseAJourDossier::Bilan MiseAJourDossier::executer(const QString& source, const QString& destination,
                                                   const QStringList& noms, const std::function<bool(int)>& avant,
                                                   const std::function<void(int)>& apres)
{
    Bilan bilan;
    for (int i = 0; i < noms.size(); ++i) {
        if (avant && !avant(i)) {
            bilan.fin = Fin::Arretee;
            bilan.index = i;
            return bilan;
        }
        switch (copierUn(source, destination, noms[i])) {
        case CopieFichier::Resultat::Copie:
            ++bilan.copies;
            break;
        case CopieFichier::Resultat::DisquePlein:
            bilan.fin = Fin::DisquePlein;
            bilan.index = i;
            return bilan;
        case CopieFichier::Resultat::Echec:
            bilan.echecs << noms[i];
            break;
        }
        if (apres)
            apres(i);
    }
    return bilan;
}
