#pragma once
#include <QString>
#include <sys/types.h>

// The file-system calls whose failure decides whether a file is written
// and put in its place (writing, flushing to the disk, closing, renaming),
// behind the one layer that every writer of whole files goes through
// (copies, replacements, text bases), and the locks (of a folder that work
// holds for itself, of a replacement's temporary until it takes its name),
// so that a test replaces it to make one of them fail, or answer short, as
// a failing or full disk, or one without locks, would.
// Each answers 0 or the errno value of the failure, but ecrireUneFois,
// which answers as write(2) does. Paths are native. The process uses the
// system's own calls unless a double is installed (tests only, installed
// and removed on one thread while no write runs).
class AppelsFichiers {
public:
    virtual ~AppelsFichiers() = default;

    // Flushes the file or folder to the disk (fsync).
    virtual int synchroniser(const QString& natif);
    // rename(2): `vers` replaced in one step.
    virtual int renommer(const QString& de, const QString& vers);
    // renameat(2) of two names of the folder open on `dossier`.
    virtual int renommerDans(int dossier, const QString& de, const QString& vers);
    // flock(2): the exclusive lock of the file or folder open on `fd`,
    // taken without waiting (EWOULDBLOCK when another opening holds it).
    virtual int verrouiller(int fd);
    // Writes all `n` bytes to `fd`, a descriptor open on `natif`, through
    // ecrireUneFois as many times as it takes (a write cut short by a
    // signal is tried again).
    virtual int ecrire(int fd, const QString& natif, const char* octets, qint64 n);
    // One write(2): the bytes written, or -1 with errno set.
    virtual ssize_t ecrireUneFois(int fd, const char* octets, size_t n);
    // Flushes an open file, or an open folder's entries, to the disk
    // (fsync).
    virtual int synchroniserOuvert(int fd);
    // close(2); the descriptor is closed whatever the answer (a delayed
    // write error shows here).
    virtual int fermer(int fd);

    // Copies the content of `source` into `cible` (made or emptied, its
    // permission bits kept), through ecrire(), then flushes it through
    // synchroniser(): 0 or errno.
    int copierContenu(const QString& source, const QString& cible);

    static AppelsFichiers& courant();
    // Installs a test double; nullptr puts the system's calls back.
    static void installer(AppelsFichiers* appels);
};
