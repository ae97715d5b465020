#pragma once
#include <QString>

// The file-system calls whose failure decides whether a file is replaced
// (flushing to the disk, renaming, writing), behind one layer that a test
// replaces to make one of them fail as a failing or full disk would. Each
// answers 0 or the errno value of the failure. Paths are native.
class AppelsFichiers {
public:
    virtual ~AppelsFichiers() = default;

    // Flushes the file or folder to the disk (fsync).
    virtual int synchroniser(const QString& natif);
    // rename(2): `vers` replaced in one step.
    virtual int renommer(const QString& de, const QString& vers);
    // Writes all `n` bytes to `fd`, a descriptor open on `natif`.
    virtual int ecrire(int fd, const QString& natif, const char* octets, qint64 n);

    // Copies the content of `source` into `cible` (made or emptied, its
    // permission bits kept), through ecrire(), then flushes it through
    // synchroniser(): 0 or errno.
    int copierContenu(const QString& source, const QString& cible);

    static AppelsFichiers& courant();
    // Installs a test double; nullptr puts the system's calls back.
    static void installer(AppelsFichiers* appels);
};
