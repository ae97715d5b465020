#include "CopieFichier.h"
#include "AppelsFichiers.h"
#include "AttributsFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <utility>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor closed on every path.
class Descripteur {
public:
    explicit Descripteur(int fd = -1) : m_fd(fd) {}
    ~Descripteur() { fermer(); }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int fd() const { return m_fd; }
    void echanger(Descripteur& autre) { std::swap(m_fd, autre.m_fd); }
    // Closes now; 0 or the errno of close() (a delayed write error shows there).
    int fermer()
    {
        const int r = m_fd >= 0 ? AppelsFichiers::courant().fermer(m_fd) : 0;
        m_fd = -1;
        return r;
    }

private:
    int m_fd;
};

CopieFichier::Resultat echec(CopieFichier::Resultat r, int code, const QString& quoi, QString* erreur)
{
    if (erreur)
        *erreur = quoi + QStringLiteral(" : ") + QString::fromLocal8Bit(std::strerror(code));
    return r;
}

CopieFichier::Resultat selonCode(int code, const QString& quoi, QString* erreur)
{
    return echec(CopieFichier::disquePlein(code) ? CopieFichier::Resultat::DisquePlein : CopieFichier::Resultat::Echec,
                 code, quoi, erreur);
}
}

namespace {

// The process's file mode mask, read without changing it (umask() would
// change it for every thread a moment); 022 when it cannot be read.
mode_t masqueProcessus()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (statut.open(QIODevice::ReadOnly))
        for (const QByteArray& ligne : statut.readAll().split('\n'))
            if (ligne.startsWith("Umask:")) {
                bool ok = false;
                const uint masque = ligne.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(masque & 0777);
            }
    return 022;
}

// What filling the temporary file came to: 0, or errno, and whether the
// error was the source's (then no full disk: the target's folder is fine).
struct Remplissage {
    int code = 0;
    bool source = false;
};

// Replaces `destination` by what `remplir` writes into a temporary file of
// its folder, once the whole is written and on the disk: the temporary file
// takes the mode `mode` and, when given, the times `temps`. A target that is
// not a normal file, or that its owner may not write, is refused.
CopieFichier::Resultat remplacer(const QString& destination, mode_t mode, const struct timespec* temps,
                                 const std::function<Remplissage(int)>& remplir, const QString& source, QString* erreur)
{
    const QByteArray dst = QFile::encodeName(destination);
    if (dst.isEmpty())
        return echec(CopieFichier::Resultat::Echec, ENOENT, destination, erreur);
    // The name itself: a link is replaced by the rename, never followed.
    struct stat infoCible {};
    if (::lstat(dst.constData(), &infoCible) == 0 && !S_ISLNK(infoCible.st_mode)) {
        if (S_ISDIR(infoCible.st_mode))
            return echec(CopieFichier::Resultat::Echec, EISDIR, destination, erreur);
        if (!S_ISREG(infoCible.st_mode))
            return echec(CopieFichier::Resultat::Echec, ENXIO, destination, erreur);
        if (!(infoCible.st_mode & S_IWUSR))
            return echec(CopieFichier::Resultat::Echec, EACCES, destination, erreur);
    }

    // The temporary file lies in the target's folder, so that the last step
    // is a rename within one file system. It is locked until it has taken
    // the target's place (through a second descriptor, which outlives the
    // close whose answer is checked), so that no cleaning of leftovers
    // removes it meanwhile; one removed before the lock was taken is
    // given up for another.
    const QString dossier = QFileInfo(destination).absolutePath();
    QByteArray modele;
    Descripteur sortie;
    Descripteur verrou;
    for (int essai = 0; essai < 8 && sortie.fd() < 0; ++essai) {
        modele = QFile::encodeName(dossier) + "/.~copie-XXXXXX";
        Descripteur fd(::mkstemp(modele.data()));
        if (fd.fd() < 0)
            return selonCode(errno, destination, erreur);
        struct stat info {};
        if (::flock(fd.fd(), LOCK_EX) != 0 || ::fstat(fd.fd(), &info) != 0)
            return selonCode(errno, destination, erreur);
        if (info.st_nlink == 0)
            continue;
        Descripteur double_(::fcntl(fd.fd(), F_DUPFD_CLOEXEC, 0));
        if (double_.fd() < 0) {
            const int code = errno;
            ::unlink(modele.constData());
            return selonCode(code, destination, erreur);
        }
        sortie.echanger(fd);
        verrou.echanger(double_);
    }
    if (sortie.fd() < 0)
        return echec(CopieFichier::Resultat::Echec, EAGAIN, destination, erreur);
    const QByteArray temporaire = modele;
    auto abandon = [&](int code) {
        sortie.fermer();
        ::unlink(temporaire.constData());
        return selonCode(code, destination, erreur);
    };

    const Remplissage r = remplir(sortie.fd());
    if (r.code != 0 && r.source) {
        sortie.fermer();
        ::unlink(temporaire.constData());
        return echec(CopieFichier::Resultat::Echec, r.code, source, erreur);
    }
    if (r.code != 0)
        return abandon(r.code);
    // Some file systems report a full disk only when the data reach it.
    if (const int code = AppelsFichiers::courant().synchroniserOuvert(sortie.fd()))
        return abandon(code);
    // The file replaced keeps its owner and group (and, below, the mode asked).
    if (const int code = AttributsFichier::reporter(sortie.fd(), destination))
        return abandon(code);
    if (::fchmod(sortie.fd(), mode & 07777) != 0)
        return abandon(errno);
    if (temps && ::futimens(sortie.fd(), temps) != 0)
        return abandon(errno);
    if (const int code = sortie.fermer())
        return abandon(code);
    if (const int code = AppelsFichiers::courant().renommer(QFile::decodeName(temporaire), destination))
        return abandon(code);
    return CopieFichier::Resultat::Copie;
}

}

CopieFichier::Resultat CopieFichier::copier(const QString& source, const QString& destination, QString* erreur)
{
    const QByteArray src = QFile::encodeName(source);
    const QByteArray dst = QFile::encodeName(destination);
    if (src.isEmpty() || dst.isEmpty())
        return echec(Resultat::Echec, ENOENT, source, erreur);

    Descripteur entree(::open(src.constData(), O_RDONLY | O_CLOEXEC));
    if (entree.fd() < 0)
        return echec(Resultat::Echec, errno, source, erreur);
    struct stat infoSource {};
    if (::fstat(entree.fd(), &infoSource) != 0)
        return echec(Resultat::Echec, errno, source, erreur);
    if (!S_ISREG(infoSource.st_mode))
        return echec(Resultat::Echec, EINVAL, source, erreur);
    struct stat infoCible {};
    if (::stat(dst.constData(), &infoCible) == 0 && infoCible.st_dev == infoSource.st_dev
        && infoCible.st_ino == infoSource.st_ino)
        return echec(Resultat::Echec, EINVAL, destination, erreur);

    const struct timespec temps[2] = {infoSource.st_atim, infoSource.st_mtim};
    return remplacer(
        destination, infoSource.st_mode, temps,
        [&entree, &destination](int fd) {
            static constexpr ssize_t taille = 1 << 16;
            QByteArray tampon(taille, Qt::Uninitialized);
            for (;;) {
                const ssize_t lus = ::read(entree.fd(), tampon.data(), size_t(taille));
                if (lus < 0) {
                    if (errno == EINTR)
                        continue;
                    return Remplissage{errno, true};
                }
                if (lus == 0)
                    return Remplissage{};
                if (const int code = AppelsFichiers::courant().ecrire(fd, destination, tampon.constData(), lus))
                    return Remplissage{code, false};
            }
        },
        source, erreur);
}

CopieFichier::Resultat CopieFichier::ecrire(const QByteArray& octets, const QString& destination, QString* erreur)
{
    // A file replaced keeps its mode; a new one takes the usual mode the
    // process's mask leaves.
    mode_t mode = 0;
    struct stat infoCible {};
    if (::lstat(QFile::encodeName(destination).constData(), &infoCible) == 0 && S_ISREG(infoCible.st_mode)) {
        mode = infoCible.st_mode;
    } else {
        mode = 0666 & ~masqueProcessus();
    }
    return remplacer(
        destination, mode, nullptr,
        [&octets, &destination](int fd) {
            return Remplissage{AppelsFichiers::courant().ecrire(fd, destination, octets.constData(), octets.size()),
                               false};
        },
        destination, erreur);
}

QStringList CopieFichier::enleverRestes(const QString& dossierNatif)
{
    QStringList enleves;
    if (dossierNatif.isEmpty())
        return enleves;
    const QDir dossier(dossierNatif);
    const QStringList noms = dossier.entryList({QStringLiteral(".~copie-??????")},
                                               QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& nom : noms) {
        const QString chemin = dossier.filePath(nom);
        const QByteArray natif = QFile::encodeName(chemin);
        Descripteur fd(::open(natif.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (fd.fd() < 0)
            continue;
        // Locked: a copy is writing it, here or in another process.
        if (::flock(fd.fd(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat ouvert {};
        struct stat present {};
        if (::fstat(fd.fd(), &ouvert) != 0 || ::lstat(natif.constData(), &present) != 0 || !S_ISREG(present.st_mode)
            || ouvert.st_dev != present.st_dev || ouvert.st_ino != present.st_ino)
            continue;
        if (::unlink(natif.constData()) == 0)
            enleves << chemin;
    }
    return enleves;
}

bool CopieFichier::disquePlein(int code)
{
    return code == ENOSPC || code == EFBIG || code == EDQUOT;
}
