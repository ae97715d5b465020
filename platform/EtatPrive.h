#pragma once
#include <QString>

// Where a program keeps the state it must find again after a crash (work
// journals), away from any folder that files received from others reach:
// one folder a program, $XDG_STATE_HOME/tavelinx/<programme> (by default,
// and when the variable holds a relative path, ~/.local/state/tavelinx/
// <programme>), that only its owner can open. The folders below the XDG
// folder are made and checked as DossierPrive says.
namespace EtatPrive {
// The program's native folder, made (owner only) when it is missing; empty
// when it cannot be made or is refused, `erreur` then saying why in French.
QString dossier(const QString& programme, QString* erreur = nullptr);
}
