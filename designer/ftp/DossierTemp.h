#pragma once
#include <QString>

// The folder "Temp" where the FTP explorer puts the server files it fetches
// for viewing: a private folder under the user's cache directory (never a
// folder of the programs, which another user may share). The explorer
// empties and removes it when it closes.
namespace DossierTemp {
// The native path (the folder may not exist).
QString natif();
// Removes the folder and everything in it; a missing folder is no failure.
void supprimer();
}
