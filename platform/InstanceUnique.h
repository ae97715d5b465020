#pragma once
#include <QString>
#include <memory>

class QLockFile;

// Tells whether another copy of a program already runs, through a lock file
// in the user's runtime folder. The lock lasts as long as this object; a
// lock left by a copy that crashed is taken over.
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
