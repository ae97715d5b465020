/*
 * Turns an errno value into a fixed French phrase through one switch, so the text depends on
 * neither the C library nor the machine's language; several codes share a phrase, zero reads as an
 * unknown reason, and any unlisted code keeps its number.
 */
#include "RaisonSysteme.h"

#include <cerrno>

namespace RaisonSysteme {

QString depuisErrno(int code)
{
    switch (code) {
    // Out of space, over quota and file too large all read to the user as a full disk.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return QStringLiteral("disque plein");
    case EROFS: return QStringLiteral("lecture seule");
    case EACCES:
    case EPERM: return QStringLiteral("permission refusée");
    case ENOENT: return QStringLiteral("fichier ou dossier introuvable");
    case EIO: return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
    case EXDEV: return QStringLiteral("les deux fichiers ne sont pas sur le même disque");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("fichier occupé");
    case EISDIR: return QStringLiteral("c'est un dossier");
    case ENOTDIR: return QStringLiteral("un élément du chemin n'est pas un dossier");
    case ENAMETOOLONG: return QStringLiteral("nom trop long");
    case EEXIST: return QStringLiteral("le fichier existe déjà");
    case EMFILE:
    case ENFILE: return QStringLiteral("trop de fichiers ouverts");
    case ENOMEM: return QStringLiteral("mémoire insuffisante");
    case EINTR: return QStringLiteral("opération interrompue");
    case ENOLCK: return QStringLiteral("le disque ne permet pas de verrouiller ses fichiers");
    case EOPNOTSUPP: return QStringLiteral("opération non prise en charge par le disque");
    case ENOSYS: return QStringLiteral("opération non prise en charge par le système");
    case EINVAL: return QStringLiteral("opération non valable pour ce fichier");
    case 0: return QStringLiteral("raison inconnue");
    // A code with no case, say 9999, gives "erreur système 9999".
    default: return QStringLiteral("erreur système %1").arg(code);
    }
}

}
