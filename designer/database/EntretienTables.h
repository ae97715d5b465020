#pragma once
#include "ErreurBase.h"

#include <QString>

class ControleDonnees;

// The table upkeep of the text database window, through the designer's
// data control `Data1` (the window has no connection of its own).
namespace EntretienTables {
// Closes Data1's base and opens it again on the same file, so that the
// list is read afresh; false (Data1's error says why) when it cannot open.
bool rouvrir(ControleDonnees& data1);
// Drops a chapter table or MAJ of Data1's base. A table or base that
// another program keeps busy is tried again, Data1's own rows dropped
// first, at most `essais` times in all; the last failure is answered.
ErreurBase supprimer(ControleDonnees& data1, const QString& nom, int essais = 2);
}
