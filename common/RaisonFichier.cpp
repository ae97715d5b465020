#include "RaisonFichier.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cerrno>
#include <iterator>

namespace {
struct Raison {
    int code;
    const char* texte;
};
// A file too large for the limits this process runs under and a quota
// reached are a full disk to the user, as a full disk itself.
const Raison raisons[] = {
    {ENOSPC, "disque plein"},
    {EDQUOT, "disque plein"},
    {EFBIG, "disque plein"},
    {EROFS, "lecture seule"},
    {EACCES, "accès refusé"},
    {EPERM, "accès refusé"},
    {ENOENT, "dossier ou fichier introuvable"},
    {ENOTDIR, "dossier introuvable"},
    {EISDIR, "un dossier porte ce nom"},
    {ENXIO, "ce n'est pas un fichier ordinaire"},
    {EIO, "erreur de lecture ou d'écriture du disque"},
    {EINVAL, "le système refuse cette lecture ou cette écriture"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENAMETOOLONG, "nom trop long"},
};
}

QString RaisonFichier::enFrancais(const QString& erreur)
{
    if (erreur.startsWith(QStringLiteral("Fichier en lecture seule")))
        return QStringLiteral("lecture seule");
    if (erreur == QCoreApplication::translate("QSaveFile", "Filename refers to a directory"))
        return QStringLiteral("un dossier porte ce nom");
    for (const Raison& r : raisons) {
        // The operation's text is the system's message for its error,
        // possibly with more around it.
        const QString systeme = qt_error_string(r.code);
        if (!systeme.isEmpty() && erreur.contains(systeme, Qt::CaseInsensitive))
            return QString::fromUtf8(r.texte);
    }
    return erreur;
}
