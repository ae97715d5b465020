#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The kind of drive that holds a path, as Windows told a removable drive, a
// fixed disk and a network drive apart. Here it comes from the file system
// of the mapped folder: a network file system (NFS, SMB/CIFS, SSHFS...) is a
// network drive, a disk the kernel marks removable is a removable drive, a
// CD or DVD is of another kind, and everything else is a fixed disk. A path
// that maps nowhere, or a folder that cannot be found, is of unknown kind.
namespace TypeLecteur {

enum class Type { Inconnu, Amovible, Fixe, Reseau, CdRom };

// The kind of the drive of a path (Windows form, or native): for a path
// with a drive letter, the drive's mapped folder; otherwise the nearest
// existing folder of the path.
Type de(const QString& chemin);

// How a file system type and the kernel's removable mark are read.
Type selon(const QByteArray& typeSysteme, bool amovible);

// Tests fix the answer of de(); no value lets the system answer again.
void fixer(std::optional<Type> type);

}
