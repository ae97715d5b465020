#pragma once
#include <QString>
#include <functional>

// Renaming a view file of a course's views folder, as the editor's
// "RENOMMER" does it.
namespace RenommageVue {

// What the editor proposes as the new name of a file: the name without its
// extension, in capitals, when a "." stands in position 2 to 6 (the last
// such "." counts); empty otherwise.
QString nomPropose(const QString& nomFichier);

// True when a typed name can only name a file of the folder itself
// (CheminWindows::nomDansLeDossier: no separator, no "..", no leading ":").
bool nomAcceptable(const QString& nom);

enum class Resultat {
    Rien,      // nothing to do (no new name or no file)
    Renomme,   // the file now bears the new name
    Garde,     // a file of that name exists and was kept: nothing renamed
    Refuse,    // the new name would leave the folder: nothing renamed
    Echec,     // the file could not be renamed: both files as they were
};

// Renames `ancien` in the views folder (Windows form) to `nouveau` in
// capitals, taken whole. When another file already bears that name
// (compared without regard to case), `remplacer` is asked: yes replaces it,
// no keeps both files. A file is only replaced once the rename has
// succeeded, so a failure never loses either file.
Resultat renommer(const QString& dossierVues, const QString& ancien, const QString& nouveau,
                  const std::function<bool()>& remplacer);
}
