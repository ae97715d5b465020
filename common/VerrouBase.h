#pragma once
#include <QString>

// The lock file beside an open text database ("TextABC.ldb" for
// "TextABC.mdb"), as the Access engine kept one: every program that has the
// base open holds a shared lock on it, so that a program about to replace
// the file (compaction, update from the server) can tell that another one
// still uses it. The file is removed by the last program that closes the
// base. A folder where the lock file cannot be made leaves the base unlocked
// (readers of a read-only share), never unusable.
class VerrouBase {
public:
    enum class Genre { Partage, Exclusif };
    // Impossible: the lock file cannot be made (a folder without write access).
    enum class Resultat { Pris, Occupe, Impossible };

    VerrouBase() = default;
    ~VerrouBase();
    VerrouBase(const VerrouBase&) = delete;
    VerrouBase& operator=(const VerrouBase&) = delete;

    // The lock file of a database path (native).
    static QString fichierVerrou(const QString& baseNatif);
    // Whether some program (this one included) holds the base open now.
    static bool baseEnUsage(const QString& baseNatif);

    // Takes the lock. A shared lock waits up to `attenteMs` while another
    // program replaces the file; an exclusive one fails at once when another
    // program holds the base.
    Resultat prendre(const QString& baseNatif, Genre genre, int attenteMs = 0);
    void rendre();
    bool tenu() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    QString m_fichier;
};
