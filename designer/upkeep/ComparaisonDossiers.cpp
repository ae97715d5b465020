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
    const QList<QFileInfo> sources = carte.infosNatives(source, fichiers);
    const QList<QFileInfo> cibles = carte.infosNatives(destination, fichiers);
    for (int i = 0; i < fichiers.size(); ++i) {
        const QString& nom = fichiers[i];
        if (nom == fichierReprise)
            continue;
        const QFileInfo& infoSource = sources[i];
        if (infoSource.filePath().isEmpty() || !infoSource.exists())
            continue;
        const QFileInfo& infoCible = cibles[i];
        if (infoCible.filePath().isEmpty())
            continue;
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
