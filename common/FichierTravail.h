#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

// A private temporary file of one piece of long work (a compaction's copy,
// an import's copy of its source), in the program's private folder
// (TemporairePrive), held by a lock file of its own ("<file>.verrou", with
// the holder's process id) for as long as the object lives. A run that
// dies (a crash, a kill) leaves its file and a lock that no live process
// holds: nettoyer() removes those, and never a file whose lock a live run
// holds. The lock is taken before the file is made, so that a cleaner can
// never see a live run's file unlocked. When the lock cannot be made, no
// file is made and the work must not start.
class FichierTravail {
public:
    FichierTravail(const QString& programme, const QString& prefixe);
    ~FichierTravail();
    FichierTravail(const FichierTravail&) = delete;
    FichierTravail& operator=(const FichierTravail&) = delete;

    // The file's native path; empty when it could not be made.
    QString chemin() const { return m_chemin; }
    // Why the file could not be made, in French (the private folder's own
    // reason when that folder is refused).
    QString erreur() const { return m_erreur; }
    // The file went elsewhere (it replaced its target): nothing to remove.
    void abandonner() { m_chemin.clear(); }

    // Removes the files of `prefixe` that no live run holds, and their
    // locks; answers the native paths removed.
    static QStringList nettoyer(const QString& programme, const QString& prefixe);

private:
    std::unique_ptr<QLockFile> m_verrou;
    QString m_chemin;
    QString m_erreur;
};
