#include "CommandeVuzaz.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"

#include <QFileInfo>

namespace CommandeVuzaz {

QString sansGuillemets(const QString& texte)
{
    QString t = texte.trimmed();
    if (t.startsWith(u'"'))
        t.remove(0, 1);
    if (t.endsWith(u'"'))
        t.chop(1);
    return t.trimmed();
}

Cours depuisArguments(const QStringList& arguments)
{
    Cours cours;
    const QString texte = sansGuillemets(arguments.join(u' '));
    if (texte.isEmpty())
        return cours;
    if (CheminWindows::aUnLecteur(texte) || texte.contains(u'\\')) {
        cours.fichier = texte;
        return cours;
    }
    const QString natif = QFileInfo(texte).absoluteFilePath();
    cours.fichier = versWindows(natif);
    if (cours.fichier.isEmpty())
        cours.erreur = QStringLiteral("Le déroulé de cours « %1 » ne se trouve sur aucun des lecteurs de Vuzaz : "
                                      "il ne peut pas être ouvert.").arg(natif);
    return cours;
}

}
