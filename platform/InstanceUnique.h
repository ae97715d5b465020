#pragma once
#include <QString>
#include <memory>

class QLockFile;

// Tells whether another copy of a program already runs, through a lock file
// of the running user's own: in the user's runtime folder, or, when the
// system gives none that is the user's own (one that another user made,
// or of the wrong mode), in the program's private cache folder
// (TemporairePrive), never in a folder other users may write. The lock
// lasts as long as this object; a lock left by a copy that crashed is
// taken over. When neither folder can hold the lock, the copy runs as the
// first.
class InstanceUnique {
public:
    explicit InstanceUnique(const QString& nomProgramme);
    ~InstanceUnique();
    // True when this copy holds the lock, false when another copy does.
    bool premiere() const { return m_premiere; }

private:
    std::unique_ptr<QLockFile> m_verrou;
    bool m_premiere = false;
};
