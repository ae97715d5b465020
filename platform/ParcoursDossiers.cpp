/*
 * Walks a path component by component from "/", holding each folder reached as an O_PATH
 * descriptor on a Chemin stack, so ".." pops what was really walked. A link is expanded by placing
 * its target's components ahead of those still to walk. Each folder reached is checked by the rule
 * (or dossierParDefaut), which also marks whether links in it may be followed. A link is followed
 * only from such a folder, or when the user or root owns it. ouvrirLecture and ouvrirDossierDe run
 * the walk under the default rule and reopen the result O_RDONLY for the *at() calls.
 */
#include "ParcoursDossiers.h"
#include "DossierPrive.h"
#include "RaisonSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// As the kernel does: a path that goes through more links is refused.
constexpr int kLiensMax = 40;

// The effective uid is compared, not the real one, and root counts as ours too.
bool aNous(uid_t proprietaire)
{
    return proprietaire == ::geteuid() || proprietaire == 0;
}

// The reason `fautif` (a folder or a link on the way) refuses `voulu`.
QString refusChemin(const QString& fautif, const QString& pourquoi, const QString& voulu)
{
    // When the fault is on the wanted folder itself, the reason names it once; otherwise it also
    // says which wanted folder is dropped.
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
        // Closes every descriptor still held, the root's included; one handed out by prendre() is
        // no longer held and stays open.
        while (!m_fds.empty())
            retirer();
    }
    // Takes `fd`, the folder `chemin`, which closes with the object.
    void ajouter(int fd, const QString& chemin)
    {
        // The three containers always keep the same length; a new folder starts as not safe until
        // marquerSur sets it.
        m_fds.push_back(fd);
        m_chemins << chemin;
        m_surs.push_back(false);
    }
    void marquerSur(bool sur) { m_surs.back() = sur; }
    void remonter()
    {
        // ".." at "/" stays at "/": the root descriptor is never popped by remonter or
        // versLaRacine.
        if (m_fds.size() > 1)
            retirer();
    }
    void versLaRacine()
    {
        while (m_fds.size() > 1)
            retirer();
    }
    // fd(), sur() and sous() read the top folder, so at least one must be held; ouvrir adds "/"
    // first.
    int fd() const { return m_fds.back(); }
    // No one but the user or root can change its entries: any link there
    // may be followed.
    bool sur() const { return m_surs.back(); }
    QString sous(const QString& nom) const
    {
        // "/" and "usr" give "/usr", not "//usr".
        return m_chemins.last() == QStringLiteral("/") ? u'/' + nom : m_chemins.last() + u'/' + nom;
    }
    int prendre()
    {
        // Hands the top descriptor to the caller, who must close it; ouvrir takes its result this
        // way so that the destructor leaves it open.
        const int fd = m_fds.back();
        m_fds.pop_back();
        m_chemins.removeLast();
        m_surs.pop_back();
        return fd;
    }

private:
    void retirer() { ::close(prendre()); }

    std::vector<int> m_fds;
    QStringList m_chemins;
    std::vector<bool> m_surs;
};

ParcoursDossiers::Issue refuse(int code, const QString& refus)
{
    return ParcoursDossiers::Issue{-1, code, refus};
}

// The default rule: every folder is used; its links are followed when no
// one else can change its entries.
QString dossierParDefaut(int fd, const QString& chemin, bool* liensSurs)
{
    struct stat s {};
    // Only the fstat can fail here: the default rule refuses no folder it can stat.
    if (::fstat(fd, &s) != 0)
        return QStringLiteral("le dossier %1 ne s'ouvre pas : %2").arg(chemin, RaisonSysteme::depuisErrno(errno));
    *liensSurs = ParcoursDossiers::seulsNousModifions(fd, s, chemin);
    return QString();
}

}

namespace ParcoursDossiers {

bool seulsNousModifions(int fd, const struct stat& etat, const QString& chemin)
{
    // Without a write bit for the group or the others, no access list
    // grants writing either (the group's bits are its mask): nothing more
    // is asked of the disk.
    return aNous(etat.st_uid)
           && ((etat.st_mode & (S_IWGRP | S_IWOTH)) == 0 || !DossierPrive::modification(fd, etat, chemin).parAutrui);
}

Issue ouvrir(const QString& base, const Regle& regle, const QString& voulu)
{
    const auto verifier = [&regle](int fd, const QString& ici, bool* sur) {
        // The rule's own check when one is given, else the default one; both report through the
        // same safety flag.
        return regle.dossier ? regle.dossier(fd, ici, sur) : dossierParDefaut(fd, ici, sur);
    };
    Chemin chemin;
    // O_PATH opens without needing read permission on the folder, and O_CLOEXEC keeps the
    // descriptor out of programs started later.
    const int racine = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (racine < 0) {
        const int code = errno;
        return refuse(code, QStringLiteral("le dossier / ne s'ouvre pas : %1").arg(RaisonSysteme::depuisErrno(code)));
    }
    chemin.ajouter(racine, QStringLiteral("/"));
    bool sur = false;
    if (const QString refus = verifier(racine, QStringLiteral("/"), &sur); !refus.isEmpty())
        return refuse(0, refus);
    chemin.marquerSur(sur);
    // Empty components are skipped, so "//a///b" walks a then b; a relative base is walked from
    // "/" as well.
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
        const QString ouvrePas = QStringLiteral("le dossier %1 ne s'ouvre pas : %2").arg(ici);
        struct stat s {};
        // AT_SYMLINK_NOFOLLOW reports the link itself, so its owner is checked before anything
        // follows it.
        if (::fstatat(chemin.fd(), n.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
            const int code = errno;
            // Only a missing entry is created, and only when the rule asks for it.
            if (code != ENOENT || !regle.creer)
                return refuse(code, ouvrePas.arg(RaisonSysteme::depuisErrno(code)));
            // EEXIST is accepted, since another process may make the folder between the stat and
            // mkdirat; the second stat then reads what is really there.
            if (::mkdirat(chemin.fd(), n.constData(), 0700) != 0 && errno != EEXIST) {
                const int echec = errno;
                return refuse(echec, QStringLiteral("le dossier %1 ne peut pas être créé : %2")
                                         .arg(ici, RaisonSysteme::depuisErrno(echec)));
            }
            if (::fstatat(chemin.fd(), n.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
                const int echec = errno;
                return refuse(echec, ouvrePas.arg(RaisonSysteme::depuisErrno(echec)));
            }
        }
        if (S_ISLNK(s.st_mode)) {
            // A link is followed when the folder holding it is safe, or when the link itself
            // belongs to the user or root.
            if (!chemin.sur() && !aNous(s.st_uid))
                return refuse(
                    0,
                    refusChemin(ici, QStringLiteral("le lien %1 appartient à un autre utilisateur").arg(ici), voulu));
            // Counted over the whole walk, links met inside link targets included: the 41st link
            // is refused with ELOOP.
            if (++liens > kLiensMax)
                return refuse(
                    ELOOP,
                    QStringLiteral("le chemin du dossier %1 passe par trop de liens ; il n'est pas utilisé").arg(voulu));
            QByteArray cible(PATH_MAX, '\0');
            const ssize_t taille = ::readlinkat(chemin.fd(), n.constData(), cible.data(), cible.size());
            // An empty target is refused, and so is one filling the whole PATH_MAX buffer, since
            // it may be cut short; that case reports ENAMETOOLONG.
            if (taille <= 0 || taille >= cible.size()) {
                const int code = taille < 0 ? errno : ENAMETOOLONG;
                return refuse(
                    code, QStringLiteral("le lien %1 ne se lit pas : %2").arg(ici, RaisonSysteme::depuisErrno(code)));
            }
            cible.truncate(taille);
            // An absolute target restarts from the root already held; a relative one goes on from
            // the folder holding the link.
            if (cible.startsWith('/'))
                chemin.versLaRacine();
            restants = QFile::decodeName(cible).split(u'/', Qt::SkipEmptyParts) + restants;
            continue;
        }
        if (!S_ISDIR(s.st_mode))
            return refuse(ENOTDIR, QStringLiteral("%1 n'est pas un dossier").arg(ici));
        // O_NOFOLLOW with O_DIRECTORY keeps an entry swapped for a link after the fstatat from
        // being followed here.
        const int fd = ::openat(chemin.fd(), n.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int code = errno;
            return refuse(code, ouvrePas.arg(RaisonSysteme::depuisErrno(code)));
        }
        chemin.ajouter(fd, ici);
        // Every folder reached is checked, those reached through links included.
        if (const QString refus = verifier(fd, ici, &sur); !refus.isEmpty())
            return refuse(0, refus);
        chemin.marquerSur(sur);
    }
    // The result is the last folder walked; an empty path, or one made only of "/", gives "/"
    // itself.
    return Issue{chemin.prendre(), 0, QString()};
}

int ouvrirLecture(const QString& dossierNatif, int* code, QString* refus)
{
    refus->clear();
    *code = 0;
    if (dossierNatif.isEmpty()) {
        *code = ENOENT;
        return -1;
    }
    // A relative path is resolved against the current directory.
    const QString dossier = QFileInfo(dossierNatif).absoluteFilePath();
    const Issue issue = ouvrir(dossier, Regle{}, dossier);
    if (issue.fd < 0) {
        *code = issue.code != 0 ? issue.code : ELOOP;
        if (issue.code == 0)
            *refus = issue.refus;
        return -1;
    }
    // The O_PATH descriptor is reopened through "." for reading and closed either way; on failure
    // -1 is returned with errno in `*code`.
    const int fd = ::openat(issue.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        *code = errno;
    ::close(issue.fd);
    return fd;
}

int ouvrirDossierDe(const QString& natif, QString* nom, int* code, QString* refus)
{
    refus->clear();
    if (natif.isEmpty()) {
        *code = ENOENT;
        return -1;
    }
    const QFileInfo info(natif);
    *nom = info.fileName();
    // A path ending in "/" has an empty last name and is refused with EISDIR as well.
    if (nom->isEmpty() || *nom == QStringLiteral(".") || *nom == QStringLiteral("..")) {
        *code = EISDIR;
        return -1;
    }
    return ouvrirLecture(info.absolutePath(), code, refus);
}

}
