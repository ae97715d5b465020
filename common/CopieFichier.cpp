/*
 * Copies a file, or writes a buffer, so that the destination is replaced whole through
 * RemplacementFichier, which is given a fill callback writing into its descriptor. copier() opens
 * and checks the source itself, then streams it in 64 KiB blocks; ecrire() writes the buffer in
 * one call. Both turn the writer's result into Copie, DisquePlein or Echec, with a message naming
 * the file at fault. Both skip cleaning the folder's leftovers, which enleverRestes() does once
 * for a series.
 */
#include "CopieFichier.h"
#include "AppelsFichiers.h"
#include "RemplacementFichier.h"

#include <QFile>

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

// Builds "path : system message" from the errno given, only when the caller asked for the text.
// The result is returned unchanged so that callers can return it directly.
CopieFichier::Resultat echec(CopieFichier::Resultat r, int code, const QString& quoi, QString* erreur)
{
    if (erreur)
        *erreur = quoi + QStringLiteral(" : ") + QString::fromLocal8Bit(std::strerror(code));
    return r;
}

// Replaces `destination` by what `remplir` writes (0 or errno), through the
// one writer of whole files, with the options given; `*deLaSource` tells
// an error of the source's (then no full disk: the target's folder is fine).
CopieFichier::Resultat remplacer(const QString& destination, const RemplacementFichier::Remplir& remplir,
                                 const RemplacementFichier::Options& options, const bool* deLaSource,
                                 const QString& source, QString* erreur)
{
    const RemplacementFichier::Resultat r = RemplacementFichier::remplacer(destination, remplir, options);
    if (r)
        return CopieFichier::Resultat::Copie;
    // deLaSource is read after remplacer() returned, so it tells whether the fill callback failed
    // while reading the source. A message that already holds the path is kept as it is, so the
    // path is never named twice. Only a destination error can count as a full disk.
    const QString quoi = *deLaSource ? source : destination;
    if (erreur)
        *erreur = r.erreur.contains(quoi) ? r.erreur : quoi + QStringLiteral(" : ") + r.erreur;
    return !*deLaSource && CopieFichier::disquePlein(r.code) ? CopieFichier::Resultat::DisquePlein
                                                             : CopieFichier::Resultat::Echec;
}

// Each copy of a series leaves the folder's leftovers to the one cleaning
// its callers make before (enleverRestes).
RemplacementFichier::Options sansNettoyage()
{
    RemplacementFichier::Options o;
    o.effacerRestes = false;
    return o;
}

}

CopieFichier::Resultat CopieFichier::copier(const QString& source, const QString& destination, QString* erreur)
{
    const QByteArray src = QFile::encodeName(source);
    const QByteArray dst = QFile::encodeName(destination);
    // An empty encoded name counts as a missing file (ENOENT) instead of reaching open().
    if (src.isEmpty() || dst.isEmpty())
        return echec(Resultat::Echec, ENOENT, source, erreur);

    Descripteur entree(::open(src.constData(), O_RDONLY | O_CLOEXEC));
    if (entree.fd() < 0)
        return echec(Resultat::Echec, errno, source, erreur);
    struct stat infoSource {};
    if (::fstat(entree.fd(), &infoSource) != 0)
        return echec(Resultat::Echec, errno, source, erreur);
    // Only regular files are copied: a folder, a device or a pipe fails with EINVAL.
    if (!S_ISREG(infoSource.st_mode))
        return echec(Resultat::Echec, EINVAL, source, erreur);
    struct stat infoCible {};
    // The same device and inode mean the destination is the source itself, whatever name or link
    // reaches it. Replacing a file with itself fails with EINVAL.
    if (::stat(dst.constData(), &infoCible) == 0 && infoCible.st_dev == infoSource.st_dev
        && infoCible.st_ino == infoSource.st_ino)
        return echec(Resultat::Echec, EINVAL, destination, erreur);

    // The source's access and modification times and its permission bits, including setuid, setgid
    // and sticky (07777), go to the writer. temps lives on this frame, which outlasts the
    // remplacer() call that uses it.
    const struct timespec temps[2] = {infoSource.st_atim, infoSource.st_mtim};
    RemplacementFichier::Options options = sansNettoyage();
    options.mode = infoSource.st_mode & 07777;
    options.temps = temps;
    bool deLaSource = false;
    return remplacer(
        destination,
        [&entree, &destination, &deLaSource](int fd) {
            static constexpr ssize_t taille = 1 << 16;
            QByteArray tampon(taille, Qt::Uninitialized);
            for (;;) {
                // EINTR retries the read. Any other read error marks the failure as the source's,
                // so it is never reported as a full disk. A read of 0 bytes is end of file and the
                // only way out that succeeds.
                const ssize_t lus = ::read(entree.fd(), tampon.data(), size_t(taille));
                if (lus < 0) {
                    if (errno == EINTR)
                        continue;
                    deLaSource = true;
                    return errno;
                }
                if (lus == 0)
                    return 0;
                if (const int code = AppelsFichiers::courant().ecrire(fd, destination, tampon.constData(), lus))
                    return code;
            }
        },
        options, &deLaSource, source, erreur);
}

CopieFichier::Resultat CopieFichier::ecrire(const QByteArray& octets, const QString& destination, QString* erreur)
{
    // A file replaced keeps its mode; a new one takes the usual mode the
    // process's mask leaves.
    const bool deLaSource = false;
    return remplacer(
        destination,
        [&octets, &destination](int fd) {
            return AppelsFichiers::courant().ecrire(fd, destination, octets.constData(), octets.size());
        },
        sansNettoyage(), &deLaSource, destination, erreur);
}

// An empty folder path returns an empty list without calling the cleaner.
QStringList CopieFichier::enleverRestes(const QString& dossierNatif)
{
    if (dossierNatif.isEmpty())
        return {};
    return RemplacementFichier::effacerRestes(dossierNatif);
}

bool CopieFichier::disquePlein(int code)
{
    // EFBIG and EDQUOT count as a full disk too: a file grown too large, or a quota reached, is
    // also space the user must free.
    return code == ENOSPC || code == EFBIG || code == EDQUOT;
}
