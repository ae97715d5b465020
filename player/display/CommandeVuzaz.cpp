/*
 * Turns the player's command-line arguments into the course file to open, plus an error text when
 * that file lies on none of the player's drives.
 */
#include "CommandeVuzaz.h"
#include "CoursLigneCommande.h"

namespace CommandeVuzaz {

QString sansGuillemets(const QString& texte)
{
    QString t = texte.trimmed();
    // Only one quote is taken at each end: "\"C:\\a b.SQD\"" gives C:\a b.SQD, and a quote inside
    // the path stays.
    if (t.startsWith(u'"'))
        t.remove(0, 1);
    if (t.endsWith(u'"'))
        t.chop(1);
    return t.trimmed();
}

Cours depuisArguments(const QStringList& arguments)
{
    // Arguments the shell split at blanks are joined with single spaces before the quotes are
    // removed.
    const QString texte = sansGuillemets(arguments.join(u' '));
    Cours cours;
    bool horsLecteurs = false;
    // CoursLigneCommande raises horsLecteurs when the path is on no drive. The file it returns is
    // still kept, next to the error.
    cours.fichier = CoursLigneCommande({texte}, &horsLecteurs);
    if (horsLecteurs)
        cours.erreur = QStringLiteral("Le déroulé de cours « %1 » ne se trouve sur aucun des lecteurs de Vuzaz : "
                                      "il ne peut pas être ouvert.").arg(texte);
    return cours;
}

}
