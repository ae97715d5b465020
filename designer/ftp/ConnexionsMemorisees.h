#pragma once
#include "ConnexionMemorisee.h"

#include <array>

// The six saved connections of the FTP explorer, in the designer's
// settings: slot i under the section named by its index ("0" to "5"), one
// key per field ("TxtUtil", "txtMDP", "TxtSite", "drvloc", "dirloc",
// "filloc"). The password is kept through Secrets, as every password of
// the programs: in the desktop keyring when one answers, otherwise in the
// settings store, whose file only its owner can read.
namespace ConnexionsMemorisees {
constexpr int nombre = 6;
using Table = std::array<ConnexionMemorisee, nombre>;

// The six slots as stored; "" for whatever is missing.
Table lire();
// Writes the six slots whole; false when a value could not be written.
bool ecrire(const Table& connexions);
// The section of slot `i`.
QString section(int i);
}
