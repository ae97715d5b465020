/*
 * Reads and writes a views folder's resume file. Its two lines are a locale short date and a
 * number in the file-print form. Empty folders and unmapped drives are refused before any disk
 * access.
 */
#include "FichierReprise.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"
#include "NombreFichier.h"

QString FichierReprise::fichier(const QString& dossierVues)
{
    return CheminWindows::joindre(dossierVues, nom());
}

QStringList FichierReprise::lignes(const QDate& date, int index)
{
    // Example: index 12 on a given day gives that day's short date and " 12 ".
    return {LocaleSysteme::dateCourte(date), NombreFichier::ecrire(index)};
}

bool FichierReprise::ecrire(const QString& dossierVues, int index, const QDate& date)
{
    // No course folder: nothing to resume, and no stray file at a drive root.
    if (dossierVues.trimmed().isEmpty())
        return false;
    // An empty native path means the Windows path maps to no drive, so nothing is written.
    const QString natif = versNatif(fichier(dossierVues));
    return !natif.isEmpty() && FichierTexte::ecrireLignes(natif, lignes(date, index));
}

std::optional<FichierReprise::Lecture> FichierReprise::lire(const QString& dossierVues)
{
    if (dossierVues.trimmed().isEmpty())
        return std::nullopt;
    const QString natif = versNatif(fichier(dossierVues));
    if (natif.isEmpty())
        return std::nullopt;
    const std::optional<QStringList> l = FichierTexte::lireLignes(natif);
    // Only the first two lines count; any further lines are ignored.
    if (!l || l->size() < 2)
        return std::nullopt;
    const std::optional<int> index = NombreFichier::entier16(NombreFichier::enTete(l->at(1)));
    if (!index)
        return std::nullopt;
    // An unreadable date still yields a Lecture: the date is invalid but the index is kept.
    return Lecture{LocaleSysteme::lireDateCourte(l->at(0)), *index};
}
