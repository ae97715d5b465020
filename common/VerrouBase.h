#pragma once
#include <QByteArray>
#include <QString>

class QDeadlineTimer;

// The lock file beside an open text database ("TextABC.ldb" for
// "TextABC.mdb"), as the Access engine kept one: every program that has the
// base open holds a shared lock on it, so that a program about to replace
// the file (compaction, update from the server) can tell that another one
// still uses it. The file is removed by the last program that closes the
// base. A folder where the lock file cannot be made (or that is itself a
// link) leaves the base unlocked (readers of a read-only share), never
// unusable.
//
// The lock file is reached through the base's folder as it was opened when
// the lock was taken (a descriptor kept until the lock is given back), never
// again by its path: a folder renamed or swapped for a link meanwhile
// neither sends the removal elsewhere nor removes a lock file that is not
// the one this lock holds.
//
// A shared lock may be asked for on the window's thread (a base opened by a
// data control): its wait for a replacement under way is the kernel's, run
// on a thread of its own, and the asking thread blocks on it without
// sleeping or running an event loop, no longer than the wait it names. A
// wait given up leaves that thread waiting for the other program, which
// lets go of the file the moment it gets it.
class VerrouBase {
public:
    enum class Genre { Partage, Exclusif };
    // Impossible: the lock file cannot be made (a folder without write access).
    enum class Resultat { Pris, Occupe, Impossible };

    VerrouBase() = default;
    ~VerrouBase();
    VerrouBase(const VerrouBase&) = delete;
    VerrouBase& operator=(const VerrouBase&) = delete;
    // Takes the lock over (a base closed on another thread gives its lock
    // back there); `autre` holds none after.
    VerrouBase(VerrouBase&& autre) noexcept;

    // The lock file of a database path (native).
    static QString fichierVerrou(const QString& baseNatif);
    // Whether some program (this one included) holds the base open now.
    static bool baseEnUsage(const QString& baseNatif);

    // Takes the lock. A shared lock waits up to `attenteMs` in all while
    // another program replaces the file, and is taken as soon as that
    // program lets go; an exclusive one fails at once when another program
    // holds the base.
    Resultat prendre(const QString& baseNatif, Genre genre, int attenteMs = 0);
    void rendre();
    bool tenu() const { return m_fd >= 0; }

private:
    // Waits, until `limite`, for the shared lock on the open lock file `fd`.
    static bool attendrePartage(int fd, const QDeadlineTimer& limite);

    int m_fd = -1;
    int m_dossier = -1; // the base's folder, opened with the lock
    QByteArray m_nom;   // the lock file's name in that folder
};
