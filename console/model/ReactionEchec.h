#pragma once
#include <QString>

struct ErreurBase;

// What the console does, beyond the diagnostics panel, about a failure of
// the course's following (a SuiviCours number): nothing more when the
// following entered the forced manual mode by itself, the "no table"
// notice, the "start the player" notice with the next view and the progress
// cleared, else only the text panel put back in its place. Also the number
// a failed read of the view's text is told by, and the description shown.
namespace ReactionEchec {

enum class Reaction {
    ModeForce,     // the file cannot be read, or its folder written
    PasDeTable,    // the database has no table for the course
    LecteurAbsent, // no remote-control file: the player does not run
    Replacer,      // any other failure
};

Reaction pour(int numero);

// The failure number of a text read that failed: no table as well for a
// code that cannot name a chapter table, else the database's own number.
int numeroLecture(const ErreurBase& erreur);

// The description shown: the one given, else the system's for the number.
QString description(int numero, const QString& donnee);

}
