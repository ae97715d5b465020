/*
 * Refuses a course file that fails the writability checks, then hands the new lines to
 * FichierTexte.
 */
#include "FichierCours.h"
#include "FichierTexte.h"

#include <QFileInfo>

namespace FichierCours {

bool modifiable(const QString& natif)
{
    const QFileInfo f(natif);
    // isWritable is this process's access; WriteOwner is the owner's bit, so a read-only file is
    // refused even where this process could write it.
    return !natif.isEmpty() && f.isFile() && f.isWritable() && (f.permissions() & QFileDevice::WriteOwner);
}

bool reecrire(const QString& natif, const QStringList& lignes, QString* erreur)
{
    if (!modifiable(natif)) {
        if (erreur)
            *erreur = QStringLiteral("Fichier en lecture seule : %1").arg(natif);
        return false;
    }
    return FichierTexte::ecrireLignes(natif, lignes, erreur);
}
}
