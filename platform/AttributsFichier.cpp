#include "AttributsFichier.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the temporary open on `fd` what `avant`, the replaced file's own
// status, holds.
int reporterDepuis(int fd, const struct stat& avant)
{
    if (!S_ISREG(avant.st_mode))
        return 0;
    struct stat present {};
    if (::fstat(fd, &present) != 0)
        return errno;
    if (present.st_uid != avant.st_uid || present.st_gid != avant.st_gid) {
        // Only the superuser gives a file away; anyone may give it a group
        // of theirs.
        if (::fchown(fd, avant.st_uid, avant.st_gid) != 0) {
            if (errno != EPERM)
                return errno;
            if (present.st_gid != avant.st_gid && ::fchown(fd, uid_t(-1), avant.st_gid) != 0 && errno != EPERM)
                return errno;
        }
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(fd, avant.st_mode & 07777) != 0)
        return errno;
    return 0;
}

}

namespace AttributsFichier {

int reporter(int fd, const QString& cible)
{
    struct stat avant {};
    if (fd < 0)
        return EBADF;
    // The name itself: a link is replaced, not followed, and what it names
    // gives the new file nothing.
    if (::lstat(QFile::encodeName(cible).constData(), &avant) != 0)
        return errno == ENOENT ? 0 : errno;
    return reporterDepuis(fd, avant);
}

int reporterDans(int fd, int dossier, const QString& nom)
{
    struct stat avant {};
    if (fd < 0 || dossier < 0)
        return EBADF;
    if (::fstatat(dossier, QFile::encodeName(nom).constData(), &avant, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    return reporterDepuis(fd, avant);
}

int reporter(const QString& temporaire, const QString& cible)
{
    const int fd = ::open(QFile::encodeName(temporaire).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno;
    const int code = reporter(fd, cible);
    ::close(fd);
    return code;
}

}
