#pragma once
#include <QString>

// The folder "Temp" where the FTP explorer puts the server files it fetches
// for viewing: a private folder under the user's cache directory (never a
// folder of the programs, which another user may share), made and opened
// as DossierPrive makes the programs' own folders: a link, something other
// than a folder, or another user's folder at that name (or at a level
// above it) is refused, unchanged, with the French reason, and nothing is
// written through it. The explorer empties and removes it when it closes,
// without ever following a link (SuppressionDossier).
namespace DossierTemp {
// The native path (the folder may not exist).
QString natif();
// Makes the folder, or checks the one there, which only its owner can
// open. `cree` when it was made now, `existait` when it was there already;
// otherwise `erreur` tells why it cannot be used.
struct Creation {
    bool cree = false;
    bool existait = false;
    QString erreur;
};
Creation creer();
// Removes the folder and everything in it; a missing folder is no failure.
// Links inside are removed themselves; a "Temp" that is a link, or another
// user's folder, is left as it is (the explorer made neither).
void supprimer();
}
