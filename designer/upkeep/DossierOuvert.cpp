/*
 * Wraps one folder descriptor and does every lookup, rename, delete, read and replace relative to
 * it with the *at calls. Names holding a slash or a NUL, and "." and "..", are refused before any
 * call. The constructor opens the folder once and keeps a French message if that fails. Every
 * other method checks the descriptor first, so after a failed opening they all fail, quietly or
 * with EINVAL. Reasons are built from errno through RaisonSysteme.
 */
#include "DossierOuvert.h"
#include "AppelsFichiers.h"
#include "RaisonSysteme.h"
#include "RemplacementFichier.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A name of the folder only: anything else is refused before a call.
bool nomSimple(const QString& nom)
{
    return !nom.isEmpty() && nom != QStringLiteral(".") && nom != QStringLiteral("..") && !nom.contains(u'/')
           && !nom.contains(QChar(0));
}

void dire(QString* erreur, const QString& nom, int code)
{
    // A link refused by O_NOFOLLOW shows up as ELOOP and is told in words, not as the system's
    // reason.
    if (erreur)
        *erreur = QStringLiteral("%1 : %2").arg(nom, code == ELOOP ? QStringLiteral("c'est un lien, il n'est pas suivi")
                                                                   : RaisonSysteme::depuisErrno(code));
}
}

DossierOuvert::DossierOuvert(const QString& natif)
{
    // O_NOFOLLOW makes a link as the last component fail with ELOOP, and ENOTDIR comes when the
    // name is not a folder; both are told as "not a folder".
    m_fd = ::open(QFile::encodeName(natif).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0) {
        const int code = errno;
        m_erreur =
            code == ELOOP || code == ENOTDIR
                ? QStringLiteral("le dossier %1 n'est pas un dossier (un lien n'est pas suivi)").arg(natif)
                : QStringLiteral("le dossier %1 ne s'ouvre pas (%2)").arg(natif, RaisonSysteme::depuisErrno(code));
    }
}

DossierOuvert::~DossierOuvert()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString DossierOuvert::cheminReel() const
{
    if (m_fd < 0)
        return QString();
    char tampon[4096];
    // Reads the kernel's link for the descriptor, so the path is the folder's current one even
    // after a rename. A failed read, or a result not beginning with "/", gives an empty string.
    const QByteArray lien = "/proc/self/fd/" + QByteArray::number(m_fd);
    const ssize_t n = ::readlink(lien.constData(), tampon, sizeof tampon - 1);
    if (n <= 0 || tampon[0] != '/')
        return QString();
    return QFile::decodeName(QByteArray(tampon, int(n)));
}

bool DossierOuvert::verrouiller(bool* occupe, QString* erreur) const
{
    if (occupe)
        *occupe = false;
    if (m_fd < 0) {
        if (erreur)
            *erreur = m_erreur;
        return false;
    }
    // The lock call comes from AppelsFichiers and returns an errno value, 0 on success;
    // EWOULDBLOCK means another opening already holds the lock.
    const int code = AppelsFichiers::courant().verrouiller(m_fd);
    if (code == 0)
        return true;
    if (code == EWOULDBLOCK && occupe)
        *occupe = true;
    if (erreur)
        *erreur =
            code == EWOULDBLOCK
                ? QStringLiteral("le dossier est réservé par un autre programme")
                : QStringLiteral("le dossier ne peut pas être réservé : %1").arg(RaisonSysteme::depuisErrno(code));
    return false;
}

std::optional<DossierOuvert::Identite> DossierOuvert::identite(const QString& nom) const
{
    struct stat s {};
    if (m_fd < 0 || !nomSimple(nom)
        || ::fstatat(m_fd, QFile::encodeName(nom).constData(), &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode))
        return std::nullopt;
    // modificationNs joins seconds and nanoseconds into one count: 5 s and 250 ns give 5000000250.
    return Identite{quint64(s.st_dev), quint64(s.st_ino), qint64(s.st_size),
                    qint64(s.st_mtim.tv_sec) * 1000000000 + qint64(s.st_mtim.tv_nsec)};
}

DossierOuvert::Genre DossierOuvert::genre(const QString& nom) const
{
    struct stat s {};
    if (m_fd < 0 || !nomSimple(nom)
        || ::fstatat(m_fd, QFile::encodeName(nom).constData(), &s, AT_SYMLINK_NOFOLLOW) != 0)
        return Genre::Absent;
    // Tested before the regular-file check, since fstatat did not follow the link.
    if (S_ISLNK(s.st_mode))
        return Genre::Lien;
    return S_ISREG(s.st_mode) ? Genre::Fichier : Genre::Autre;
}

bool DossierOuvert::renommer(const QString& de, const QString& vers, QString* erreur) const
{
    if (m_fd < 0 || !nomSimple(de) || !nomSimple(vers)) {
        dire(erreur, de, EINVAL);
        return false;
    }
    // RENAME_NOREPLACE makes the kernel refuse an existing target within the same call, so no gap
    // opens between a check and the rename.
    if (::renameat2(m_fd, QFile::encodeName(de).constData(), m_fd, QFile::encodeName(vers).constData(),
                    RENAME_NOREPLACE)
        != 0) {
        const int code = errno;
        if (erreur)
            *erreur = code == EEXIST ? QStringLiteral("%1 : le fichier existe").arg(de)
                                     : QStringLiteral("%1 : %2").arg(de, RaisonSysteme::depuisErrno(code));
        return false;
    }
    return true;
}

bool DossierOuvert::effacer(const QString& nom) const
{
    return m_fd >= 0 && nomSimple(nom) && ::unlinkat(m_fd, QFile::encodeName(nom).constData(), 0) == 0;
}

std::optional<QByteArray> DossierOuvert::lire(const QString& nom, QString* erreur) const
{
    if (m_fd < 0 || !nomSimple(nom)) {
        dire(erreur, nom, EINVAL);
        return std::nullopt;
    }
    // O_NONBLOCK keeps the open from waiting on a FIFO under that name; the fstat that follows
    // then refuses anything that is not a regular file.
    const int fd = ::openat(m_fd, QFile::encodeName(nom).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        dire(erreur, nom, errno);
        return std::nullopt;
    }
    struct stat s {};
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(fd);
        if (erreur)
            *erreur = QStringLiteral("%1 : ce n'est pas un fichier").arg(nom);
        return std::nullopt;
    }
    QByteArray octets;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n == 0)
            break;
        if (n < 0) {
            // A read interrupted by a signal is retried instead of failing the whole read.
            if (errno == EINTR)
                continue;
            dire(erreur, nom, errno);
            ::close(fd);
            return std::nullopt;
        }
        octets.append(tampon, int(n));
    }
    ::close(fd);
    return octets;
}

bool DossierOuvert::remplacer(const QString& nom, const QByteArray& octets, QString* erreur) const
{
    if (m_fd < 0 || !nomSimple(nom)) {
        dire(erreur, nom, EINVAL);
        return false;
    }
    struct stat s {};
    // The name is checked without following links before the replacement: a link is told as ELOOP,
    // and a folder or any other kind as EISDIR.
    if (::fstatat(m_fd, QFile::encodeName(nom).constData(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
        dire(erreur, nom, errno);
        return false;
    }
    if (!S_ISREG(s.st_mode)) {
        dire(erreur, nom, S_ISLNK(s.st_mode) ? ELOOP : EISDIR);
        return false;
    }
    const RemplacementFichier::Resultat r = RemplacementFichier::remplacerDans(m_fd, nom, octets);
    // A read-only refusal is recognised by the start of RemplacementFichier's message and told
    // briefly; any other failure is described from its code.
    if (!r && erreur)
        *erreur = r.erreur.startsWith(QStringLiteral("Fichier en lecture seule"))
                      ? QStringLiteral("%1 : lecture seule").arg(nom)
                      : QStringLiteral("%1 : %2").arg(nom, RaisonSysteme::depuisErrno(r.code));
    return bool(r);
}
