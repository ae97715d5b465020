#pragma once
#include "ErreurBase.h"

#include <QString>

// A new empty text database for an owner code: "Text" + the code in
// capitals + ".mdb" in the program folder (DossierProgramme). The base holds
// no table: its chapter tables come with courses, texts and imports, its
// table MAJ with the first text saved. An existing file is never replaced.
namespace NouvelleBase {

enum class Verdict {
    Creee,
    Longueur,  // the code has not exactly 3 characters
    Invalide,  // 3 characters unsafe in a file name (a separator, a wildcard, "..")
    Existante, // a base of that code is there already
    Echec,     // the file could not be made (erreur says why)
};

struct Resultat {
    Verdict verdict = Verdict::Echec;
    QString chemin; // the base's path, Windows form
    ErreurBase erreur;
};

// The path of a code's base: C:\...\Programmes\TextABC.mdb; empty when the
// code cannot name a file.
QString chemin(const QString& code);
Resultat creer(const QString& code);
}
