/*
 * Carries out each file-system call as its system call, answering 0 or errno. courant() gives an
 * installed double over one process-wide system instance. copierContenu reads the source in blocks
 * and sends every write through the virtual ecrire, so a double's failures reach copies too. Fd
 * closes a descriptor on every early return.
 */
#include "AppelsFichiers.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// The installed double lives in a function-local static, set before any use; nullptr means the
// system instance answers.
AppelsFichiers*& installe()
{
    static AppelsFichiers* a = nullptr;
    return a;
}

// A descriptor closed on every path.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
}

AppelsFichiers& AppelsFichiers::courant()
{
    // Never destroyed: the shared writer may still be putting a file in its
    // place while the program's statics go.
    static AppelsFichiers* const systeme = new AppelsFichiers;
    // Checked at each call, so installer(nullptr) takes effect on the very next call.
    return installe() ? *installe() : *systeme;
}

void AppelsFichiers::installer(AppelsFichiers* appels)
{
    installe() = appels;
}

int AppelsFichiers::synchroniser(const QString& natif)
{
    Fd f{::open(QFile::encodeName(natif).constData(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0)
        return errno;
    return ::fsync(f.fd) == 0 ? 0 : errno;
}

int AppelsFichiers::renommer(const QString& de, const QString& vers)
{
    return std::rename(QFile::encodeName(de).constData(), QFile::encodeName(vers).constData()) == 0 ? 0 : errno;
}

int AppelsFichiers::verrouiller(int fd)
{
    int resultat = 0;
    // Only an interrupting signal is retried; with LOCK_NB a held lock fails at once with
    // EWOULDBLOCK.
    do
        resultat = ::flock(fd, LOCK_EX | LOCK_NB);
    while (resultat != 0 && errno == EINTR);
    return resultat == 0 ? 0 : errno;
}

int AppelsFichiers::renommerDans(int dossier, const QString& de, const QString& vers)
{
    return ::renameat(dossier, QFile::encodeName(de).constData(), dossier, QFile::encodeName(vers).constData()) == 0
               ? 0
               : errno;
}

int AppelsFichiers::ecrire(int fd, const QString&, const char* octets, qint64 n)
{
    while (n > 0) {
        // A short write advances the cursor: for n = 10 and 4 written, octets moves by 4 and 6
        // bytes remain for the next pass.
        const ssize_t ecrits = ecrireUneFois(fd, octets, size_t(n));
        if (ecrits < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes no bytes would loop forever, so it is answered as a full disk.
        if (ecrits == 0)
            return ENOSPC;
        octets += ecrits;
        n -= ecrits;
    }
    return 0;
}

ssize_t AppelsFichiers::ecrireUneFois(int fd, const char* octets, size_t n)
{
    return ::write(fd, octets, n);
}

int AppelsFichiers::synchroniserOuvert(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

int AppelsFichiers::fermer(int fd)
{
    return ::close(fd) == 0 ? 0 : errno;
}

int AppelsFichiers::copierContenu(const QString& source, const QString& cible)
{
    Fd entree{::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC)};
    if (entree.fd < 0)
        return errno;
    Fd sortie{::open(QFile::encodeName(cible).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    if (sortie.fd < 0)
        return errno;
    // One buffer of 1,048,576 bytes, left unfilled since each read overwrites what it uses.
    QByteArray bloc(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t lus = ::read(entree.fd, bloc.data(), size_t(bloc.size()));
        if (lus < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (lus == 0)
            break;
        if (const int code = ecrire(sortie.fd, cible, bloc.constData(), lus))
            return code;
    }
    // Closed here so that a delayed write error is seen. fd goes to -1 on both paths so that Fd's
    // destructor does not close it again.
    if (::close(sortie.fd) != 0) {
        sortie.fd = -1;
        return errno;
    }
    sortie.fd = -1;
    return synchroniser(cible);
}
