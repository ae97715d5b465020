#include "DossierPrive.h"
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

// As the kernel does: a path that goes through more links is refused.
constexpr int kLiensMax = 40;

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

// The folders from "/" down to the one reached, each opened (O_PATH) from
// the one above it: ".." goes back up what was really walked.
class Chemin {
public:
    Chemin() = default;
    Chemin(const Chemin&) = delete;
    Chemin& operator=(const Chemin&) = delete;
    ~Chemin()
    {
        while (!m_fds.empty())
            retirer();
    }
    // Takes `fd`, the folder `chemin`, which closes with the object.
    void ajouter(int fd, const QString& chemin)
    {
        m_fds.push_back(fd);
        m_chemins << chemin;
        m_collants.push_back(false);
    }
    void marquerCollant(bool collant) { m_collants.back() = collant; }
    void remonter()
    {
        if (m_fds.size() > 1)
            retirer();
    }
    void versLaRacine()
    {
        while (m_fds.size() > 1)
            retirer();
    }
    int fd() const { return m_fds.back(); }
    // Writable by others, but sticky: only what belongs to the user (or
    // root) in it stays as it is.
    bool collant() const { return m_collants.back(); }
    QString sous(const QString& nom) const
    {
        return m_chemins.last() == QStringLiteral("/") ? u'/' + nom : m_chemins.last() + u'/' + nom;
    }
    int prendre()
    {
        const int fd = m_fds.back();
        m_fds.pop_back();
        m_chemins.removeLast();
        m_collants.pop_back();
        return fd;
    }

private:
    void retirer() { ::close(prendre()); }

    std::vector<int> m_fds;
    QStringList m_chemins;
    std::vector<bool> m_collants;
};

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
    Chemin chemin;
    const int racine = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (racine < 0) {
        *refus = QStringLiteral("le dossier / ne s'ouvre pas : %1").arg(RaisonSysteme::depuisErrno(errno));
        return -1;
    }
    bool collant = false;
    chemin.ajouter(racine, QStringLiteral("/"));
    if (*refus = refusDossier(racine, QStringLiteral("/"), voulu, &collant); !refus->isEmpty())
        return -1;
    chemin.marquerCollant(collant);
    QStringList restants = base.split(u'/', Qt::SkipEmptyParts);
    int liens = 0;
    while (!restants.isEmpty()) {
        const QString nom = restants.takeFirst();
        if (nom == QStringLiteral("."))
            continue;
        if (nom == QStringLiteral("..")) {
            chemin.remonter();
            continue;
        }
        const QString ici = chemin.sous(nom);
        const QByteArray n = QFile::encodeName(nom);
        struct stat s {};
        if (::fstatat(chemin.fd(), n.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
            const int code = errno;
            const QString ouvrePas = QStringLiteral("le dossier %1 ne s'ouvre pas : %2").arg(ici);
            if (code != ENOENT) {
                *refus = ouvrePas.arg(RaisonSysteme::depuisErrno(code));
                return -1;
            }
            if (::mkdirat(chemin.fd(), n.constData(), 0700) != 0 && errno != EEXIST) {
                *refus = QStringLiteral("le dossier %1 ne peut pas être créé : %2")
                             .arg(ici, RaisonSysteme::depuisErrno(errno));
                return -1;
            }
            if (::fstatat(chemin.fd(), n.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
                *refus = ouvrePas.arg(RaisonSysteme::depuisErrno(errno));
                return -1;
            }
        }
        if (S_ISLNK(s.st_mode)) {
            if (chemin.collant() && !aNous(s.st_uid)) {
                *refus = refusChemin(ici, QStringLiteral("le lien %1 appartient à un autre utilisateur").arg(ici),
                                     voulu);
                return -1;
            }
            if (++liens > kLiensMax) {
                *refus =
                    QStringLiteral("le chemin du dossier %1 passe par trop de liens ; il n'est pas utilisé").arg(voulu);
                return -1;
            }
            QByteArray cible(PATH_MAX, '\0');
            const ssize_t taille = ::readlinkat(chemin.fd(), n.constData(), cible.data(), cible.size());
            if (taille <= 0 || taille >= cible.size()) {
                *refus = QStringLiteral("le lien %1 ne se lit pas : %2")
                             .arg(ici, RaisonSysteme::depuisErrno(taille < 0 ? errno : ENAMETOOLONG));
                return -1;
            }
            cible.truncate(taille);
            if (cible.startsWith('/'))
                chemin.versLaRacine();
            restants = QFile::decodeName(cible).split(u'/', Qt::SkipEmptyParts) + restants;
            continue;
        }
        if (!S_ISDIR(s.st_mode)) {
            *refus = QStringLiteral("%1 n'est pas un dossier").arg(ici);
            return -1;
        }
        const int fd = ::openat(chemin.fd(), n.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            *refus = QStringLiteral("le dossier %1 ne s'ouvre pas : %2").arg(ici, RaisonSysteme::depuisErrno(errno));
            return -1;
        }
        chemin.ajouter(fd, ici);
        if (*refus = refusDossier(fd, ici, voulu, &collant); !refus->isEmpty())
            return -1;
        chemin.marquerCollant(collant);
    }
    return chemin.prendre();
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
