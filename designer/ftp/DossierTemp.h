#pragma once
#include <QString>

// The folder "Temp" where the FTP explorer puts the server files it fetches
// for viewing: a private folder under the user's cache directory (never a
// folder of the programs, which another user may share). The explorer
// empties and removes it when it closes.
namespace DossierTemp {
// The native path (the folder may not exist).
QString natif();
// Makes the folder, which only its owner can open. `cree` when it was made
// now, `existait` when it was there already; otherwise `erreur` tells why
// it could not be made.
struct Creation {
    bool cree = false;
    bool existait = false;
    QString erreur;
};
Creation creer();
// Removes the folder and everything in it; a missing folder is no failure.
void supprimer();
}
