#pragma once
#include <QString>

// What a file replaced in one step keeps. Such a file is written whole
// under a temporary name beside it, which then takes its name: without
// care the new file would belong to whoever runs the program, so that a
// course file saved by the superuser would no longer be writable by its
// owner. Every replacement through a temporary file calls `reporter` on the
// temporary before the rename: it takes the replaced file's owner, group
// and permission bits. An owner or group this process may not give (it is
// not the superuser) is left as the system made it; the bits are always
// kept. A target that does not exist yet, or whose name is not an ordinary
// file (a symbolic link, which the rename replaces and never follows),
// leaves the temporary as it is.
namespace AttributsFichier {
// `fd` is the temporary file's open descriptor; `cible` the native path of
// the file it replaces. 0, or the errno of the call that failed.
int reporter(int fd, const QString& cible);
// The same for the file named `nom` in the folder open on `dossier`.
int reporterDans(int fd, int dossier, const QString& nom);
// The same for a temporary file named by its native path.
int reporter(const QString& temporaire, const QString& cible);
}
