#include "DossierPrive.h"
#include "ParcoursDossiers.h"
#include "RaisonSysteme.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

// A refusal goes to the caller and, once per process, to the error output:
// a caller that only falls back (a cache left unused) still has it told,
// with the command that mends it.
QString refuser(QString* erreur, const QString& texte)
{
    static std::mutex verrou;
    static QSet<QString> dits;
    {
        const std::lock_guard garde(verrou);
        if (!dits.contains(texte)) {
            dits.insert(texte);
            qWarning().noquote() << QStringLiteral("Dossier privé refusé :") << texte;
        }
    }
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

std::mutex& verrouMembres()
{
    static std::mutex verrou;
    return verrou;
}

DossierPrive::MembresGroupe& membresInstalles()
{
    static DossierPrive::MembresGroupe membres;
    return membres;
}

// True when the group `groupe` holds a user other than the user and root.
bool groupeAutrui(gid_t groupe)
{
    DossierPrive::MembresGroupe membres;
    {
        const std::lock_guard verrou(verrouMembres());
        membres = membresInstalles();
    }
    const std::vector<uid_t> uids = membres ? membres(groupe) : DossierPrive::membresSysteme(groupe);
    return std::any_of(uids.begin(), uids.end(), [](uid_t u) { return !aNous(u); });
}

QString nomUtilisateur(uid_t utilisateur)
{
    std::vector<char> tampon(1024);
    passwd p {};
    passwd* trouve = nullptr;
    int code = 0;
    while ((code = ::getpwuid_r(utilisateur, &p, tampon.data(), tampon.size(), &trouve)) == ERANGE)
        tampon.resize(tampon.size() * 2);
    return code == 0 && trouve ? QString::fromLocal8Bit(trouve->pw_name) : QString::number(utilisateur);
}

QString nomGroupe(gid_t groupe)
{
    std::vector<char> tampon(1024);
    group g {};
    group* trouve = nullptr;
    int code = 0;
    while ((code = ::getgrgid_r(groupe, &g, tampon.data(), tampon.size(), &trouve)) == ERANGE)
        tampon.resize(tampon.size() * 2);
    return code == 0 && trouve ? QString::fromLocal8Bit(trouve->gr_name) : QString::number(groupe);
}

// `mot` as a shell reads it back: quoted when it holds anything but
// letters, digits and the usual punctuation of paths.
QString citer(const QString& mot)
{
    static const QRegularExpression sur(QStringLiteral("^[A-Za-z0-9_./+,:@%=-]+$"));
    if (sur.match(mot).hasMatch())
        return mot;
    return u'\'' + QString(mot).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// The folder's POSIX access list (the `system.posix_acl_access` attribute):
// empty when it has none. An O_PATH descriptor cannot be read from: the
// attribute is then read through its /proc entry, else through a reading
// descriptor of the same folder.
QByteArray listeAcces(int fd, int* code)
{
    static const char nom[] = "system.posix_acl_access";
    const auto lire = [fd](QByteArray& octets, int* erreur) {
        ssize_t lus = ::fgetxattr(fd, nom, octets.data(), octets.size());
        *erreur = lus < 0 ? errno : 0;
        if (*erreur == EBADF) {
            const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
            lus = ::getxattr(proc.constData(), nom, octets.data(), octets.size());
            *erreur = lus < 0 ? errno : 0;
        }
        if (*erreur == ENOENT) {
            Descripteur lecture{::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
            lus = lecture.fd < 0 ? -1 : ::fgetxattr(lecture.fd, nom, octets.data(), octets.size());
            *erreur = lus < 0 ? errno : 0;
        }
        return lus;
    };
    QByteArray octets(256, '\0');
    int erreur = 0;
    for (int essai = 0; essai < 8; ++essai) {
        const ssize_t lus = lire(octets, &erreur);
        if (lus >= 0) {
            octets.truncate(lus);
            *code = 0;
            return octets;
        }
        if (erreur != ERANGE)
            break;
        octets.resize(octets.size() * 4);
    }
    *code = erreur == ENODATA || erreur == ENOTSUP || erreur == EOPNOTSUPP ? 0 : erreur;
    return QByteArray();
}

// The entries of an access list, as the kernel stores them: a version
// (2), then each entry's tag, permissions and user or group, little-endian.
struct EntreeAcces {
    std::uint16_t tag = 0;
    std::uint16_t droits = 0;
    std::uint32_t id = 0;
};
constexpr std::uint16_t kAccesUtilisateur = 0x02;
constexpr std::uint16_t kAccesGroupeProprietaire = 0x04;
constexpr std::uint16_t kAccesGroupe = 0x08;
constexpr std::uint16_t kAccesMasque = 0x10;
constexpr std::uint16_t kDroitEcriture = 0x02;

std::uint32_t petitBoutiste(const QByteArray& o, qsizetype i, int taille)
{
    std::uint32_t v = 0;
    for (int k = taille - 1; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(o[i + k]);
    return v;
}

bool lireEntrees(const QByteArray& octets, std::vector<EntreeAcces>* entrees)
{
    if (octets.size() < 4 || (octets.size() - 4) % 8 != 0 || petitBoutiste(octets, 0, 4) != 2)
        return false;
    for (qsizetype i = 4; i < octets.size(); i += 8)
        entrees->push_back({static_cast<std::uint16_t>(petitBoutiste(octets, i, 2)),
                            static_cast<std::uint16_t>(petitBoutiste(octets, i + 2, 2)), petitBoutiste(octets, i + 4, 4)});
    return true;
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
    const DossierPrive::Modification m = DossierPrive::modification(fd, s, chemin);
    if (m.parAutrui && !(s.st_mode & S_ISVTX))
        return refusChemin(chemin, m.raison, voulu);
    *collant = m.parAutrui;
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

std::vector<uid_t> membresSysteme(gid_t groupe)
{
    std::vector<uid_t> uids;
    std::vector<char> tampon(1024);
    group g {};
    group* trouve = nullptr;
    int code = 0;
    while ((code = ::getgrgid_r(groupe, &g, tampon.data(), tampon.size(), &trouve)) == ERANGE)
        tampon.resize(tampon.size() * 2);
    if (code != 0)
        uids.push_back(uid_t(-1)); // the database does not answer: someone else, maybe
    else if (trouve) {
        std::vector<char> tamponMembre(1024);
        for (char** membre = trouve->gr_mem; membre && *membre; ++membre) {
            passwd p {};
            passwd* compte = nullptr;
            while ((code = ::getpwnam_r(*membre, &p, tamponMembre.data(), tamponMembre.size(), &compte)) == ERANGE)
                tamponMembre.resize(tamponMembre.size() * 2);
            uids.push_back(code == 0 && compte ? compte->pw_uid : uid_t(-1));
        }
    }
    // The users whose primary group it is: the enumeration is one of the
    // process's, walked by one caller at a time.
    static std::mutex verrouEnumeration;
    const std::lock_guard verrou(verrouEnumeration);
    ::setpwent();
    std::vector<char> tamponCompte(1024);
    for (;;) {
        passwd p {};
        passwd* compte = nullptr;
        code = ::getpwent_r(&p, tamponCompte.data(), tamponCompte.size(), &compte);
        if (code == ERANGE) {
            tamponCompte.resize(tamponCompte.size() * 2);
            continue;
        }
        if (code != 0 || !compte)
            break;
        if (compte->pw_gid == groupe)
            uids.push_back(compte->pw_uid);
    }
    ::endpwent();
    return uids;
}

void fixerMembresGroupe(MembresGroupe membres)
{
    const std::lock_guard verrou(verrouMembres());
    membresInstalles() = std::move(membres);
}

Modification modification(int fd, const struct stat& etat, const QString& chemin)
{
    const QString ouvert = QStringLiteral("le dossier %1 peut être modifié par d'autres utilisateurs").arg(chemin);
    // Root's folders are mended by root.
    const QString sudo = etat.st_uid != ::geteuid() ? QStringLiteral("sudo ") : QString();
    const QString chmod = QStringLiteral(" (pour l'en empêcher : %1chmod go-w %2)").arg(sudo, citer(chemin));
    if (etat.st_mode & S_IWOTH)
        return {true, ouvert + chmod};
    int code = 0;
    const QByteArray octets = listeAcces(fd, &code);
    if (code != 0)
        return {true, QStringLiteral("la liste d'accès du dossier %1 ne se lit pas : %2")
                          .arg(chemin, RaisonSysteme::depuisErrno(code))};
    std::vector<EntreeAcces> entrees;
    if (!octets.isEmpty() && !lireEntrees(octets, &entrees))
        return {true, QStringLiteral("la liste d'accès du dossier %1 ne se lit pas").arg(chemin)};
    // With an access list, the group's bits of the mode are its mask, and
    // the group's own rights are those of its entry, within the mask.
    std::uint16_t masque = 07;
    for (const EntreeAcces& e : entrees)
        if (e.tag == kAccesMasque)
            masque = e.droits;
    bool groupeEcrit = (etat.st_mode & S_IWGRP) != 0;
    for (const EntreeAcces& e : entrees)
        if (e.tag == kAccesGroupeProprietaire)
            groupeEcrit = (e.droits & masque & kDroitEcriture) != 0;
    if (groupeEcrit && groupeAutrui(etat.st_gid))
        return {true, ouvert + QStringLiteral(", ceux de son groupe %1").arg(nomGroupe(etat.st_gid)) + chmod};
    for (const EntreeAcces& e : entrees) {
        if (!(e.droits & masque & kDroitEcriture))
            continue;
        const QString setfacl = QStringLiteral(" (pour l'en empêcher : %1setfacl -x %2 %3)").arg(sudo);
        if (e.tag == kAccesUtilisateur && !aNous(e.id)) {
            const QString nom = nomUtilisateur(e.id);
            return {true, ouvert + QStringLiteral(", l'utilisateur %1 par sa liste d'accès").arg(nom)
                              + setfacl.arg(citer(QStringLiteral("u:") + nom), citer(chemin))};
        }
        if (e.tag == kAccesGroupe && groupeAutrui(e.id)) {
            const QString nom = nomGroupe(e.id);
            return {true, ouvert + QStringLiteral(", ceux du groupe %1 par sa liste d'accès").arg(nom)
                              + setfacl.arg(citer(QStringLiteral("g:") + nom), citer(chemin))};
        }
    }
    return {};
}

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
