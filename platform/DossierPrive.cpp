#include "DossierPrive.h"
#include "RaisonSysteme.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor closed on every path.
struct Descripteur {
    int fd = -1;
    ~Descripteur()
    {
        if (fd >= 0)
            ::close(fd);
    }
    void prendre(int autre)
    {
        if (fd >= 0)
            ::close(fd);
        fd = autre;
    }
};

QString refuser(QString* erreur, const QString& texte)
{
    if (erreur)
        *erreur = texte;
    return QString();
}

bool nomSimple(const QString& nom)
{
    return !nom.isEmpty() && nom != QStringLiteral(".") && nom != QStringLiteral("..") && !nom.contains(u'/')
           && !nom.contains(QChar(0));
}

}

namespace DossierPrive {

QString preparer(const QString& base, const QStringList& noms, QString* erreur)
{
    if (!base.startsWith(u'/'))
        return refuser(erreur, QStringLiteral("le dossier « %1 » n'est pas un chemin complet").arg(base));
    QString chemin = QDir::cleanPath(base);
    if (!QDir().mkpath(chemin))
        return refuser(erreur, QStringLiteral("le dossier %1 ne peut pas être créé").arg(chemin));
    Descripteur dossier{::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dossier.fd < 0)
        return refuser(erreur, QStringLiteral("le dossier %1 ne s'ouvre pas : %2")
                                   .arg(chemin, RaisonSysteme::depuisErrno(errno)));
    for (const QString& nom : noms) {
        chemin += u'/' + nom;
        if (!nomSimple(nom))
            return refuser(erreur, QStringLiteral("le nom du dossier %1 est refusé").arg(chemin));
        const QByteArray n = QFile::encodeName(nom);
        if (::mkdirat(dossier.fd, n.constData(), 0700) != 0 && errno != EEXIST)
            return refuser(erreur, QStringLiteral("le dossier %1 ne peut pas être créé : %2")
                                       .arg(chemin, RaisonSysteme::depuisErrno(errno)));
        const int fd = ::openat(dossier.fd, n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int code = errno;
            struct stat s {};
            const bool lien = ::fstatat(dossier.fd, n.constData(), &s, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(s.st_mode);
            if (lien || code == ELOOP)
                return refuser(erreur, QStringLiteral("le dossier %1 est un lien ; il n'est pas suivi").arg(chemin));
            if (code == ENOTDIR)
                return refuser(erreur, QStringLiteral("%1 n'est pas un dossier").arg(chemin));
            return refuser(erreur, QStringLiteral("le dossier %1 ne s'ouvre pas : %2")
                                       .arg(chemin, RaisonSysteme::depuisErrno(code)));
        }
        dossier.prendre(fd);
        struct stat s {};
        if (::fstat(dossier.fd, &s) != 0)
            return refuser(erreur, QStringLiteral("le dossier %1 ne s'ouvre pas : %2")
                                       .arg(chemin, RaisonSysteme::depuisErrno(errno)));
        if (s.st_uid != ::geteuid())
            return refuser(erreur,
                           QStringLiteral("le dossier %1 appartient à un autre utilisateur ; il n'est pas utilisé")
                               .arg(chemin));
        if ((s.st_mode & 07777) != 0700 && ::fchmod(dossier.fd, 0700) != 0)
            return refuser(erreur, QStringLiteral("le dossier %1 ne peut pas être réservé à son propriétaire : %2")
                                       .arg(chemin, RaisonSysteme::depuisErrno(errno)));
    }
    if (erreur)
        erreur->clear();
    return chemin;
}

}
