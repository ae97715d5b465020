#include "CopieFichier.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <cstring>
#include <fcntl.h>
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
    // Closes now; the answer of close() (a delayed write error shows there).
    int fermer()
    {
        const int r = m_fd >= 0 ? ::close(m_fd) : 0;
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

// Writes all the bytes, whatever the size of each write; 0, or errno.
int ecrireTout(int fd, const char* octets, ssize_t n)
{
    while (n > 0) {
        const ssize_t ecrits = ::write(fd, octets, size_t(n));
        if (ecrits < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (ecrits == 0)
            return ENOSPC;
        octets += ecrits;
        n -= ecrits;
    }
    return 0;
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
    struct stat infoCible {};
    if (::stat(dst.constData(), &infoCible) == 0) {
        if (!S_ISREG(infoCible.st_mode))
            return echec(CopieFichier::Resultat::Echec, EISDIR, destination, erreur);
        if (!(infoCible.st_mode & S_IWUSR))
            return echec(CopieFichier::Resultat::Echec, EACCES, destination, erreur);
    }

    // The temporary file lies in the target's folder, so that the last step
    // is a rename within one file system.
    const QString dossier = QFileInfo(destination).absolutePath();
    QByteArray modele = QFile::encodeName(dossier) + "/.~copie-XXXXXX";
    Descripteur sortie(::mkstemp(modele.data()));
    if (sortie.fd() < 0)
        return selonCode(errno, destination, erreur);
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
    if (::fsync(sortie.fd()) != 0)
        return abandon(errno);
    if (::fchmod(sortie.fd(), mode & 07777) != 0)
        return abandon(errno);
    if (temps && ::futimens(sortie.fd(), temps) != 0)
        return abandon(errno);
    if (sortie.fermer() != 0)
        return abandon(errno);
    if (::rename(temporaire.constData(), dst.constData()) != 0)
        return abandon(errno);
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
        [&entree](int fd) {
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
                if (const int code = ecrireTout(fd, tampon.constData(), lus))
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
    if (::stat(QFile::encodeName(destination).constData(), &infoCible) == 0) {
        mode = infoCible.st_mode;
    } else {
        mode = 0666 & ~masqueProcessus();
    }
    return remplacer(
        destination, mode, nullptr,
        [&octets](int fd) {
            return Remplissage{ecrireTout(fd, octets.constData(), octets.size()), false};
        },
        destination, erreur);
}

bool CopieFichier::disquePlein(int code)
{
    return code == ENOSPC || code == EFBIG || code == EDQUOT;
}
