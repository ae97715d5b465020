#pragma once
#include <QString>

// Where the programs keep their temporary files: a folder of the user's
// cache directory ($XDG_CACHE_HOME/tavelinx) that only its owner can open,
// in place of the fixed places the system once used (the root of C:, the
// program folder).
namespace TemporairePrive {
// The native folder, made (owner only) when it is missing; empty when it
// cannot be made.
QString dossier();
// A file of that folder by its name (native path); empty when there is no folder.
QString fichier(const QString& nom);
// A new empty file of that folder whose name starts with `prefixe` and is
// unique; empty when it cannot be made. The caller deletes it.
QString nouveauFichier(const QString& prefixe);
}
