#include "DossierPrive.h"
#include "RaisonSysteme.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

}

namespace DossierPrive {

bool nomSimple(const QString& nom)
{
    return !nom.isEmpty() && nom != QStringLiteral(".") && nom != QStringLiteral("..") && !nom.contains(u'/')
           && !nom.contains(QChar(0));
}

Ouverture ouvrir(int parent, const QString& nom, const QString& chemin)
{
    Ouverture o;
    if (!nomSimple(nom)) {
        o.refus = QStringLiteral("le nom du dossier %1 est refusé").arg(chemin);
        return o;
    }
    const QByteArray n = QFile::encodeName(nom);
    Descripteur dossier{::openat(parent, n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (dossier.fd < 0) {
        const int code = errno;
        struct stat s {};
        const bool present = ::fstatat(parent, n.constData(), &s, AT_SYMLINK_NOFOLLOW) == 0;
        o.absent = !present && errno == ENOENT;
        if ((present && S_ISLNK(s.st_mode)) || code == ELOOP)
            o.refus = QStringLiteral("le dossier %1 est un lien ; il n'est pas suivi").arg(chemin);
        else if (code == ENOTDIR)
            o.refus = QStringLiteral("%1 n'est pas un dossier").arg(chemin);
        else
            o.refus = QStringLiteral("le dossier %1 ne s'ouvre pas : %2").arg(chemin, RaisonSysteme::depuisErrno(code));
        return o;
    }
    struct stat s {};
    if (::fstat(dossier.fd, &s) != 0) {
        o.refus = QStringLiteral("le dossier %1 ne s'ouvre pas : %2").arg(chemin, RaisonSysteme::depuisErrno(errno));
        return o;
    }
    if (s.st_uid != ::geteuid()) {
        o.refus = QStringLiteral("le dossier %1 appartient à un autre utilisateur ; il n'est pas utilisé").arg(chemin);
        return o;
    }
    o.mode = s.st_mode & 07777;
    o.fd = std::exchange(dossier.fd, -1);
    return o;
}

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
        const Ouverture niveau = ouvrir(dossier.fd, nom, chemin);
        if (niveau.fd < 0)
            return refuser(erreur, niveau.refus);
        dossier.prendre(niveau.fd);
        if (niveau.mode != 0700 && ::fchmod(dossier.fd, 0700) != 0)
            return refuser(erreur, QStringLiteral("le dossier %1 ne peut pas être réservé à son propriétaire : %2")
                                       .arg(chemin, RaisonSysteme::depuisErrno(errno)));
    }
    if (erreur)
        erreur->clear();
    return chemin;
}

}
