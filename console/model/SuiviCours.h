#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The console's side of the remote-control file: a read, told apart by the
// number the console reacts to, and the probe that checks that the file's
// folder can still be written. Both take a native path and run on whatever
// thread calls them (SuiviTelecommande's worker).
namespace SuiviCours {

// Numbers of the failures the following of the course tells apart.
enum Erreur : int {
    // The player says it cannot write the file (its own sentence tells
    // why): no system error of the console's, so no number is shown.
    EcritureLecteur = -1,
    // A read of the file has lasted longer than the console waits for an
    // answer (a share that is slow or stopped answering): no system error,
    // so no number is shown.
    SansReponse = -2,
    Aucune = 0,
    Depassement = 6,         // a number too large
    TypeIncompatible = 13,   // a text that is not a number
    NomIncorrect = 52,       // no file can bear that name (empty path, unknown drive)
    FichierIntrouvable = 53, // the file is not there: the player does not run
    FinDeFichier = 62,       // fewer than five lines (the player's "Hello" test among them)
    PermissionRefusee = 70,  // the file is there but cannot be read
    DisqueNonPret = 71,
    CheminIntrouvable = 76, // the file's folder is not there
    ValeurIncorrecte = 380, // a character size the text panel refuses
    PasDeLigne = 3021,      // no text for the view
    TableAbsente = 3078,    // no table for the course
};

// The system's description of a failure, as the diagnostics panel shows it.
QString description(int numero);

struct Lecture {
    int erreur = Aucune;
    // The lines read, in order, as they are (five when nothing failed; the
    // lines read before a failure otherwise).
    QStringList lignes;
    // Why a file that is there could not be read, in French (PermissionRefusee).
    QString raison;
};
// Reads the remote-control file at `natif`, a path already made native
// (FichierTelecommande::natif), taken as it is; an empty path names no file.
// Any thread.
Lecture lireNatif(const QString& natif);

// The probe: writes the line "XX" into the file at `natif` (the native path
// of the remote-control file's name & "a", beside it; the file "a" of the
// program folder when no file is chosen) and deletes it at once. False when
// any of it failed, `raison` then saying why in French; a link already
// lying at that name is neither followed nor removed. The path is taken as
// it is; an empty path names no file. Any thread.
bool sonderNatif(const QString& natif, QString* raison = nullptr);

// A number held as text, as the manual mode reckons with it: no value for a
// text that is not a number (blanks around it allowed), 0 for a count never
// set (a null text).
std::optional<double> nombre(const QString& texte);

}
