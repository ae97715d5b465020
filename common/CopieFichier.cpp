#include "CopieFichier.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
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
    if (::stat(dst.constData(), &infoCible) == 0) {
        if (!S_ISREG(infoCible.st_mode))
            return echec(Resultat::Echec, EISDIR, destination, erreur);
        if (infoCible.st_dev == infoSource.st_dev && infoCible.st_ino == infoSource.st_ino)
            return echec(Resultat::Echec, EINVAL, destination, erreur);
        if (!(infoCible.st_mode & S_IWUSR))
            return echec(Resultat::Echec, EACCES, destination, erreur);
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

    static constexpr ssize_t taille = 1 << 16;
    QByteArray tampon(taille, Qt::Uninitialized);
    for (;;) {
        const ssize_t lus = ::read(entree.fd(), tampon.data(), size_t(taille));
        if (lus < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            sortie.fermer();
            ::unlink(temporaire.constData());
            return echec(Resultat::Echec, code, source, erreur);
        }
        if (lus == 0)
            break;
        if (const int code = ecrireTout(sortie.fd(), tampon.constData(), lus))
            return abandon(code);
    }
    // Some file systems report a full disk only when the data reach it.
    if (::fsync(sortie.fd()) != 0)
        return abandon(errno);
    if (::fchmod(sortie.fd(), infoSource.st_mode & 07777) != 0)
        return abandon(errno);
    const struct timespec temps[2] = {infoSource.st_atim, infoSource.st_mtim};
    if (::futimens(sortie.fd(), temps) != 0)
        return abandon(errno);
    if (sortie.fermer() != 0)
        return abandon(errno);
    if (::rename(temporaire.constData(), dst.constData()) != 0)
        return abandon(errno);
    return Resultat::Copie;
}

bool CopieFichier::disquePlein(int code)
{
    return code == ENOSPC || code == EFBIG || code == EDQUOT;
}
