#pragma once
#include "FichierTelecommande.h"

class NavigationCours;

// What the player writes in the remote-control file for the entry shown
// (see FichierTelecommande): the course's ATA code, the entry, the number
// of entries, the next entry (empty after the last) and the entry's index.
// Pure.
namespace PositionTelecommande {
// The ATA code the player shows: the views folder's when it names one,
// else `actuel` (which may be empty).
QString ataAffiche(const NavigationCours& cours, const QString& actuel);
// The position of the entry shown under `ata`; without one, the code is
// the first two characters of the course file's name.
FichierTelecommande::Position position(const NavigationCours& cours, const QString& ata);
}
