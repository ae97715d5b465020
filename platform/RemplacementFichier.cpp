#include "RemplacementFichier.h"
#include "AppelsFichiers.h"
#include "AttributsFichier.h"
#include "ParcoursDossiers.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RemplacementFichier::Resultat echec(int code, const QString& erreur = QString())
{
    return RemplacementFichier::Resultat{code, erreur.isEmpty() ? qt_error_string(code) : erreur};
}

// A descriptor closed on every path.
struct Descripteur {
    int fd = -1;
    ~Descripteur()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The temporaries' names: the program's mark, then exactly
// `chiffresTemporaire` base-36 digits, then ".tmp"
// (".~tavelinx-0k3j5h2m9x1qa.tmp"), a form no person gives a file of theirs.
constexpr char marqueTemporaire[] = ".~tavelinx-";
constexpr int chiffresTemporaire = 13; // 36^13 > 2^64: any 64-bit number fits
constexpr char finTemporaire[] = ".tmp";

bool nomDeTemporaire(const char* nom)
{
    const std::size_t marque = sizeof marqueTemporaire - 1;
    if (std::strncmp(nom, marqueTemporaire, marque) != 0)
        return false;
    const char* c = nom + marque;
    for (int i = 0; i < chiffresTemporaire; ++i, ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z')))
            return false;
    return std::strcmp(c, finTemporaire) == 0;
}

// The mode a new file takes under the process's mask (the mask is read
// where the system shows it: asking it through umask(2) would change it for
// every thread a moment).
mode_t modeNouveauFichier()
{
    static const mode_t mode = [] {
        mode_t masque = 022;
        QFile statut(QStringLiteral("/proc/self/status"));
        if (statut.open(QIODevice::ReadOnly)) {
            for (const QByteArray& ligne : statut.readAll().split('\n'))
                if (ligne.startsWith("Umask:")) {
                    bool ok = false;
                    const uint m = ligne.mid(6).trimmed().toUInt(&ok, 8);
                    if (ok)
                        masque = mode_t(m & 0777);
                }
        }
        return mode_t(0666 & ~masque);
    }();
    return mode;
}

// A new file of the folder under a temporary's name, made by this call
// alone (O_EXCL, never through a link), readable and writable by its owner
// only, and locked (flock) for as long as a descriptor of its opening
// lives: a lock nobody holds marks a temporary whose writer died. A name
// that a clean-up took between its making and its locking (it holds the
// lock, or the name is gone) is given up for another.
int creerTemporaire(int dossier, QByteArray* nom)
{
    for (int essai = 0; essai < 16; ++essai) {
        *nom =
            marqueTemporaire
            + QByteArray::number(QRandomGenerator::system()->generate64(), 36).rightJustified(chiffresTemporaire, '0')
            + finTemporaire;
        const int fd = ::openat(dossier, nom->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != EEXIST)
                return -1;
            continue;
        }
        // A file system without locks (ENOLCK, EOPNOTSUPP...) leaves the
        // temporary unlocked and the replacement goes on: the clean-up,
        // which locks before it removes, then leaves it alone too. Only a
        // lock that another opening holds gives the name up.
        if (AppelsFichiers::courant().verrouiller(fd) == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        struct stat ouvert {};
        struct stat nomme {};
        if (::fstat(fd, &ouvert) == 0 && ::fstatat(dossier, nom->constData(), &nomme, AT_SYMLINK_NOFOLLOW) == 0
            && ouvert.st_ino == nomme.st_ino && ouvert.st_dev == nomme.st_dev)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Removes the temporaries that replacements cut short (a kill, a crash, a
// power cut) left in the folder: this user's own ordinary files under the
// temporaries' names, untouched for a while and locked by no writer (a
// writer holds its lock until its temporary has taken the final name, so
// a live one is never taken for dead, whatever the clocks say).
QStringList effacerRestes(int dossier)
{
    QStringList effaces;
    Descripteur copie{::dup(dossier)};
    if (copie.fd < 0)
        return effaces;
    DIR* liste = ::fdopendir(copie.fd);
    if (!liste)
        return effaces;
    copie.fd = -1; // the listing owns it now
    ::rewinddir(liste);
    const time_t maintenant = ::time(nullptr);
    while (const dirent* e = ::readdir(liste)) {
        if (!nomDeTemporaire(e->d_name))
            continue;
        struct stat s {};
        if (::fstatat(dossier, e->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode)
            || s.st_uid != ::geteuid() || maintenant - s.st_mtime < RemplacementFichier::ageRestesSecondes)
            continue;
        Descripteur reste{::openat(dossier, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
        struct stat ouvert {};
        if (reste.fd < 0 || ::fstat(reste.fd, &ouvert) != 0 || ouvert.st_ino != s.st_ino || ouvert.st_dev != s.st_dev
            || AppelsFichiers::courant().verrouiller(reste.fd) != 0)
            continue;
        if (::unlinkat(dossier, e->d_name, 0) == 0)
            effaces << QFile::decodeName(e->d_name);
    }
    ::closedir(liste);
    return effaces;
}

// Replaces `nom` in the folder open on `dossier`, every step relative to
// that opening; `montre` names the file in the reasons.
RemplacementFichier::Resultat remplacerOuvert(int dossier, const QString& nomFichier, const QString& montre,
                                              const RemplacementFichier::Remplir& remplir,
                                              const RemplacementFichier::Options& options)
{
    const QByteArray nom = QFile::encodeName(nomFichier);
    const QString lectureSeule = QStringLiteral("Fichier en lecture seule : %1").arg(montre);
    // The name itself, never what a link names.
    struct stat present {};
    const bool existe = ::fstatat(dossier, nom.constData(), &present, AT_SYMLINK_NOFOLLOW) == 0;
    if (existe) {
        if (S_ISDIR(present.st_mode))
            return echec(EISDIR);
        if (!S_ISREG(present.st_mode) && !S_ISLNK(present.st_mode))
            return echec(ENXIO, RemplacementFichier::pasUnFichierOrdinaire());
        // A file whose owner may not write it is read-only for everyone,
        // the superuser included, whom the access check alone would let
        // through.
        if (S_ISREG(present.st_mode) && !(present.st_mode & S_IWUSR))
            return echec(EACCES, lectureSeule);
        // Nor is a file replaced that the running user may not write (a
        // file of another user in a folder of this one): the rename would
        // take it from its owner.
        if (S_ISREG(present.st_mode)
            && ::faccessat(dossier, nom.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
            const int code = errno;
            if (code == EACCES || code == EPERM)
                return echec(EACCES, lectureSeule);
            return echec(code);
        }
    } else if (errno != ENOENT) {
        return echec(errno);
    }

    if (options.effacerRestes)
        effacerRestes(dossier);
    QByteArray temporaire;
    const int fd = creerTemporaire(dossier, &temporaire);
    if (fd < 0)
        return echec(errno);
    AppelsFichiers& appels = AppelsFichiers::courant();
    const auto abandon = [&](int code) {
        appels.fermer(fd);
        ::unlinkat(dossier, temporaire.constData(), 0);
        return echec(code);
    };
    if (const int code = remplir(fd))
        return abandon(code);
    // The content is in: the file replaced gives its owner, group and
    // mode; a new name (or a link replaced) takes a new file's mode.
    if (existe && S_ISREG(present.st_mode)) {
        if (const int code = AttributsFichier::reporterDans(fd, dossier, nomFichier))
            return abandon(code);
    } else if (!options.mode && ::fchmod(fd, modeNouveauFichier()) != 0) {
        return abandon(errno);
    }
    if (options.mode && ::fchmod(fd, mode_t(*options.mode & 07777)) != 0)
        return abandon(errno);
    if (options.temps && ::futimens(fd, options.temps) != 0)
        return abandon(errno);
    // On the disk before it takes the name: a power cut never leaves the
    // name on an empty file.
    if (const int code = appels.synchroniserOuvert(fd))
        return abandon(code);
    // The lock outlives the closing below: held by this second descriptor
    // of the same opening until the rename is done.
    Descripteur verrou{::fcntl(fd, F_DUPFD_CLOEXEC, 0)};
    if (verrou.fd < 0)
        return abandon(errno);
    // A delayed write error shows in close()'s answer.
    if (const int code = appels.fermer(fd)) {
        ::unlinkat(dossier, temporaire.constData(), 0);
        return echec(code);
    }
    if (const int code = appels.renommerDans(dossier, QFile::decodeName(temporaire), nomFichier)) {
        ::unlinkat(dossier, temporaire.constData(), 0);
        return echec(code);
    }
    // The new name itself on the disk: without it a power cut may bring
    // the previous file back. The file has its name by now, so a failure
    // here cannot undo the replacement and is not reported.
    appels.synchroniserOuvert(dossier);
    return RemplacementFichier::Resultat{};
}

// Writes every byte.
RemplacementFichier::Remplir octetsEntiers(const QString& natif, const QByteArray& octets)
{
    return [natif, &octets](int fd) {
        return AppelsFichiers::courant().ecrire(fd, natif, octets.constData(), octets.size());
    };
}

// Does `faire` with the folder of `natif`, reached by the walk from "/"
// (ParcoursDossiers::ouvrirDossierDe), and the file's name in it; the
// walk's refusal when the folder cannot be reached.
template <typename Faire>
RemplacementFichier::Resultat dansSonDossier(const QString& natif, Faire faire)
{
    QString nom;
    int code = 0;
    QString refus;
    Descripteur dossier{ParcoursDossiers::ouvrirDossierDe(natif, &nom, &code, &refus)};
    if (dossier.fd < 0)
        return echec(code, refus);
    return faire(dossier.fd, nom);
}

}

namespace RemplacementFichier {

QString pasUnFichierOrdinaire()
{
    return QStringLiteral("ce n'est pas un fichier ordinaire");
}

Resultat remplacer(const QString& natif, const Remplir& remplir, const Options& options)
{
    return dansSonDossier(natif, [&](int dossier, const QString& nom) {
        return remplacerOuvert(dossier, nom, natif, remplir, options);
    });
}

Resultat effacer(const QString& natif)
{
    return dansSonDossier(natif, [](int dossier, const QString& nom) {
        if (::unlinkat(dossier, QFile::encodeName(nom).constData(), 0) != 0)
            return echec(errno);
        return Resultat{};
    });
}

QStringList effacerRestes(const QString& dossierNatif)
{
    int code = 0;
    QString refus;
    Descripteur dossier{ParcoursDossiers::ouvrirLecture(dossierNatif, &code, &refus)};
    if (dossier.fd < 0)
        return {};
    QStringList effaces;
    const QString prefixe = dossierNatif.endsWith(u'/') ? dossierNatif : dossierNatif + u'/';
    for (const QString& n : ::effacerRestes(dossier.fd))
        effaces << prefixe + n;
    return effaces;
}

Resultat remplacerOctets(const QString& natif, const QByteArray& octets)
{
    return remplacer(natif, octetsEntiers(natif, octets));
}

Resultat remplacerDans(int dossier, const QString& nom, const QByteArray& octets)
{
    if (dossier < 0)
        return echec(EBADF);
    if (nom.isEmpty() || nom == QStringLiteral(".") || nom == QStringLiteral("..") || nom.contains(u'/'))
        return echec(EINVAL);
    return remplacerOuvert(dossier, nom, nom, octetsEntiers(nom, octets), Options{});
}

}
