#include "ComparaisonDossiers.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CheminsSurv.h"

#include <QFileInfo>

const QString ComparaisonDossiers::fichierReprise = QStringLiteral("Last.txt");

bool ComparaisonDossiers::comparables(const QString& source, const QString& destination, bool cheminsDifferents,
                                      bool listesVides)
{
    if (source.isEmpty() || destination.isEmpty())
        return false;
    if (CheminsSurv::nomLecteur(source) == CheminsSurv::nomLecteur(destination))
        return false;
    if (listesVides || CheminsSurv::estRacine(source))
        return false;
    return cheminsDifferents || CheminsSurv::memeSuite(source, destination);
}

bool ComparaisonDossiers::plusRecente(const QDateTime& source, const QDateTime& destination)
{
    const qint64 ecart = (source.toSecsSinceEpoch() - destination.toSecsSinceEpoch()) * 1000;
    return ecart > margeMs;
}

ComparaisonDossiers::Resultat ComparaisonDossiers::comparer(const QString& source, const QString& destination,
                                                            const QStringList& fichiers, const CarteLecteurs& carte)
{
    Resultat r;
    const QStringList natifsSource = carte.versNatifs(source, fichiers);
    const QStringList natifsCible = carte.versNatifs(destination, fichiers);
    for (int i = 0; i < fichiers.size(); ++i) {
        const QString& nom = fichiers[i];
        if (nom == fichierReprise)
            continue;
        const QString& natifSource = natifsSource[i];
        const QFileInfo infoSource(natifSource);
        if (natifSource.isEmpty() || !infoSource.exists())
            continue;
        const QString& natifCible = natifsCible[i];
        if (natifCible.isEmpty())
            continue;
        const QFileInfo infoCible(natifCible);
        if (!infoCible.exists()) {
            ++r.absents;
            r.noms << nom;
            continue;
        }
        if (plusRecente(infoSource.lastModified(), infoCible.lastModified()))
            r.noms << nom;
    }
    return r;
}
