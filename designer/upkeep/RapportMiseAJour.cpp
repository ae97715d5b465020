/*
 * Formats the end-of-copy report as a header line followed by one line per file: the names the
 * comparison could not take carry their cause, and the failed copies are listed bare.
 */
#include "RapportMiseAJour.h"

QString RapportMiseAJour::texte(const QStringList& nonCopiables, const QStringList& echecs)
{
    if (nonCopiables.isEmpty() && echecs.isEmpty())
        return QString();
    QStringList lignes{QStringLiteral("Ces fichiers n'ont pas été copiés :")};
    for (const QString& nom : nonCopiables)
        lignes << nom
                      + (nom.contains(u'\\') ? QStringLiteral(" (nom invalide : « \\ »)")
                                             : QStringLiteral(" (nom illisible)"));
    lignes << echecs;
    return lignes.join(u'\n');
}
