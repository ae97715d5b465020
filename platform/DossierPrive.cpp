#include "DossierPrive.h"
#include "ParcoursDossiers.h"
#include "RaisonSysteme.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <climits>
#include <unistd.h>
#include <utility>
#include <vector>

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

bool aNous(uid_t proprietaire)
{
    return proprietaire == ::geteuid() || proprietaire == 0;
}

// The reason `fautif` (a folder or a link on the way) refuses `voulu`.
QString refusChemin(const QString& fautif, const QString& pourquoi, const QString& voulu)
{
    return fautif == voulu ? QStringLiteral("%1 ; il n'est pas utilisé").arg(pourquoi)
                           : QStringLiteral("%1 ; le dossier %2 n'est pas utilisé").arg(pourquoi, voulu);
}

// A folder met on the way to the user's folder: one of the user's own or
// root's, that no other user may write to (a sticky one may be written to:
// only the entries of the user's own or root's are then trusted). Empty
// when it is fine, else why not.
QString refusDossier(int fd, const QString& chemin, const QString& voulu, bool* collant)
{
    struct stat s {};
    if (::fstat(fd, &s) != 0)
        return QStringLiteral("le dossier %1 ne s'ouvre pas : %2").arg(chemin, RaisonSysteme::depuisErrno(errno));
    if (!aNous(s.st_uid))
        return refusChemin(chemin, QStringLiteral("le dossier %1 appartient à un autre utilisateur").arg(chemin),
                           voulu);
    const bool modifiable = (s.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (modifiable && !(s.st_mode & S_ISVTX))
        return refusChemin(
            chemin, QStringLiteral("le dossier %1 peut être modifié par d'autres utilisateurs").arg(chemin), voulu);
    *collant = modifiable;
    return QString();
}

// The user's folder `base` (absolute and clean) opened (O_PATH), or -1 with
// `refus` saying why. Every folder of its path from "/", and of the paths its
// links lead to, is checked as refusDossier says before anything is looked
// for in it, and a link in a sticky folder must be the user's own or root's:
// so no other user can swap anything on the way for something else, and the
// path, used again later, still leads where it led. Folders missing on the
// way are made (0700). `voulu`: the folder the caller wants, for the reason.
int ouvrirBase(const QString& base, const QString& voulu, QString* refus)
{
    ParcoursDossiers::Regle regle;
    regle.creer = true;
    regle.dossier = [&voulu](int fd, const QString& chemin, bool* liensSurs) {
        bool collant = false;
        const QString pourquoi = refusDossier(fd, chemin, voulu, &collant);
        // A folder let through that others may write is sticky: only a
        // link of the user's own or root's is followed there.
        *liensSurs = !collant;
        return pourquoi;
    };
    const ParcoursDossiers::Issue issue = ParcoursDossiers::ouvrir(base, regle, voulu);
    *refus = issue.refus;
    return issue.fd;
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
    const QString voulu = noms.isEmpty() ? chemin : chemin + u'/' + noms.join(u'/');
    QString refus;
    Descripteur dossier{ouvrirBase(chemin, voulu, &refus)};
    if (dossier.fd < 0)
        return refuser(erreur, refus);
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
