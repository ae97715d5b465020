/*
 * Decides whether a failed write is blamed on the file or on its folder. It looks at the file on
 * disk and at the short French reason from RaisonFichier, then builds the sentence shown to the
 * user.
 */
#include "EchecEcriture.h"
#include "RaisonFichier.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace EchecEcriture {

bool dossierEnCause(const QString& natif, const QString& raison)
{
    const QFileInfo fichier(natif);
    bool fichierEnCause = fichier.isDir();
    // An existing file that is not a link is to blame when its owner write bit is off, or when
    // faccessat with AT_EACCESS refuses write access to the effective user.
    if (!fichierEnCause && fichier.exists() && !fichier.isSymLink()) {
        fichierEnCause = !(fichier.permissions() & QFileDevice::WriteOwner)
                         || (::faccessat(AT_FDCWD, QFile::encodeName(natif).constData(), W_OK, AT_EACCESS) != 0
                             && (errno == EACCES || errno == EPERM));
    }
    // A folder that is not there is the folder's fault, not the file's.
    const bool dossierAbsent = (raison == u"dossier ou fichier introuvable" || raison == u"dossier introuvable")
                               && !QFileInfo(fichier.absolutePath()).isDir();
    return !fichierEnCause && (raison == u"accès refusé" || raison == u"lecture seule" || dossierAbsent);
}

QString phrase(const QString& natif, const QString& montre, const QString& erreur)
{
    const QString raison = RaisonFichier::enFrancais(erreur);
    if (!dossierEnCause(natif, raison))
        return QStringLiteral("Le fichier « %1 » ne peut pas être écrit : %2.").arg(montre, raison);
    const qsizetype separateur = montre.lastIndexOf(u'\\');
    // A backslash at index 2, as in "C:\f.txt", keeps the drive root "C:\". With no backslash, or
    // one at index 0, the folder falls back to QFileInfo's absolute path.
    const QString dossier = separateur > 0 ? montre.left(separateur == 2 ? 3 : separateur)
                                           : QFileInfo(montre).absolutePath();
    return QStringLiteral("Le dossier « %1 » ne peut pas être écrit : %2.").arg(dossier, raison);
}

}
