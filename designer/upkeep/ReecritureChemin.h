#pragma once
#include <QString>
#include <optional>

// The rewriting of the views folder of course files (line 1): the first
// occurrence of a text, found without regard to case, and whatever stands
// before it, give way to the replacement as typed; the rest of line 1 and
// every other line stay as they are.
namespace ReecritureChemin {
// The new line 1, or no value when `retire` is not in it. An empty
// `retire` puts the replacement in front.
std::optional<QString> nouvelleLigne(const QString& ligne1, const QString& retire, const QString& remplace);

enum class Resultat {
    Reecrit,
    // Line 1 does not hold the text: the file is not written.
    Inchange,
    // The file could not be read, or could not be written (read-only,
    // folder gone, disk full): it stays as it was.
    Echec,
};
// Rewrites one course file (Windows path, or native inside a mapped drive).
Resultat reecrire(const QString& fichier, const QString& retire, const QString& remplace);
}
