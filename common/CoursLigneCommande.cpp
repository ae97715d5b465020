/*
 * Turns the program's arguments into the course file's Windows path; only a line that starts with
 * a slash is taken for a native one.
 */
#include "CoursLigneCommande.h"
#include "CarteLecteurs.h"

QString CoursLigneCommande(const QStringList& arguments, bool* horsLecteurs)
{
    if (horsLecteurs)
        *horsLecteurs = false;
    const QString ligne = arguments.join(u' ').trimmed();
    if (!ligne.startsWith(u'/'))
        return ligne;
    // An empty answer is the sign that the native path lies outside the mapped drives.
    const QString windows = versWindows(ligne);
    if (windows.isEmpty() && horsLecteurs)
        *horsLecteurs = true;
    return windows;
}
