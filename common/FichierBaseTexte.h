#pragma once
#include "ErreurBase.h"

#include <QString>

// A text database as a file (see BaseTexte): checked, made, copied compact,
// and the refusals that its mode or another program's lock give. `chemin`
// is the path as the author knows it (in the messages), `natif` the native
// one. No window; any thread.
namespace FichierBaseTexte {
// Refuses a file that is not an SQLite base by its first bytes (an empty
// one included) before the engine sees it.
ErreurBase examinerEnTete(const QString& natif, const QString& chemin);
// Read-only as a file attribute: the owner may not write it. The mode bits
// are what counts, not access(), which lets the administrator write anyway.
bool enLectureSeule(const QString& natif);
// The refusal of a change (`quoi`: "modifiée", "compactée"...) to a base
// that is read-only as a file.
ErreurBase refusLectureSeule(const QString& chemin, const QString& quoi);
ErreurBase refusOccupee(const QString& chemin);
// Checks, without changing it, that a file is a sound text database.
ErreurBase examiner(const QString& chemin);
// A new empty text database; an existing file is never overwritten.
ErreurBase creer(const QString& chemin);
// Writes a compact copy of the base (native path) into `copie`, an empty
// file, after checking the base's tables.
ErreurBase copieCompacte(const QString& natif, const QString& chemin, const QString& copie);
}
