/*
 * Answers whether a visible normal file matches a Windows-style path. A name without wildcards is
 * checked directly; a name with wildcards is matched by listing its folder.
 */
#include "ExisteFichier.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "MotifFichier.h"

#include <QDir>
#include <QFileInfo>

bool ExisteFichier(const QString& chemin)
{
    if (chemin.trimmed().isEmpty())
        return false;
    const QString nom = CheminWindows::nom(chemin);
    // A path ending in a separator has no name, so it names no file.
    if (nom.isEmpty())
        return false;
    if (!MotifFichier::aDesJokers(nom)) {
        const QFileInfo info(versNatif(chemin));
        // An unmapped drive gives an empty native path, and the check then answers false.
        return !info.filePath().isEmpty() && info.isFile() && !info.isHidden();
    }
    QString dossier = CheminWindows::dossier(chemin);
    // A wildcard name with no folder, such as "*.txt", is looked for in the current folder.
    if (dossier.isEmpty())
        dossier = QStringLiteral(".");
    const QString natif = versNatif(dossier);
    if (natif.isEmpty() || !QFileInfo(natif).isDir())
        return false;
    const QDir d(natif, QString(), QDir::NoSort, QDir::Files | QDir::NoDotAndDotDot);
    return !d.entryList(MotifFichier::filtres(nom), QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}
