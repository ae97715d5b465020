#pragma once
#include <QString>

// Where the programs keep their temporary files, in place of the fixed
// places the system once used (the root of C:, the program folder): one
// folder a program, $XDG_CACHE_HOME/tavelinx/<programme>, that only its
// owner can open. The folders below the XDG folder are made and checked as
// DossierPrive says: a link or another user's folder there is refused.
namespace TemporairePrive {
// The program's native folder, made (owner only) when it is missing; empty
// when it cannot be made or is refused, `erreur` then saying why in French.
QString dossier(const QString& programme, QString* erreur = nullptr);
// A new empty file of that folder whose name starts with `prefixe` and is
// unique; empty when it cannot be made. The caller deletes it.
QString nouveauFichier(const QString& programme, const QString& prefixe);
// The folder `base`/tavelinx/`programme`, made when it is missing, it and
// its parent opened to their owner only; empty when it cannot be made, is
// refused or a name is empty.
QString dossierSous(const QString& base, const QString& programme, QString* erreur = nullptr);
}
