#include "NomsListeFichiers.h"
#include "CarteLecteurs.h"
#include "FichiersDossier.h"
#include "MotifFichier.h"

#include <QDir>

QStringList NomsListeFichiers::noms(const QString& chemin, const QString& motif)
{
    return lire(versNatif(chemin), MotifFichier::filtres(motif));
}

QStringList NomsListeFichiers::lire(const QString& natif, const QStringList& filtres)
{
    if (natif.isEmpty() || filtres.isEmpty())
        return {};
    // Every name: the folder listed straight from the system, same names, same order.
    if (filtres == QStringList{QStringLiteral("*")})
        return FichiersDossier::noms(natif);
    return QDir(natif).entryList(filtres, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}
