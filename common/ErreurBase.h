#pragma once
#include <QString>

// What went wrong in a text database operation. The codes are the cases the
// windows branch on; numeroJet() gives the number the Access engine used for
// the same case, for the places that still speak in those numbers (the course
// test counts "no current record", 3021). message is the readable French
// text to put in a box.
enum class CodeBase {
    Aucun,
    PasDeLigne,        // no row for the entry (3021)
    TableAbsente,      // no table of that name (3078)
    ChaineVide,        // a field refused an empty text (3315)
    ChampTropPetit,    // a text longer than its field (3163)
    TexteNul,          // the row holds no text at all (94)
    NomDeTableInvalide,// not an ATA code: refused before any SQL (3125)
    TableExistante,    // a table of that name is already there (3010)
    TableOccupee,      // the table is in use and cannot be changed (3211)
    BaseOccupee,       // the file is locked by another program (3260)
    PasUneBase,        // the file is not a text database (3343)
    FichierAbsent,     // no such file (3024)
    FichierExistant,   // a file of that name is already there (3204)
    LectureSeule,      // opened for reading, or the file cannot be written (3027)
    PasOuverte,        // no base open (3420)
    Autre,             // any other failure of the engine or the disk (3000)
};

struct ErreurBase {
    CodeBase code = CodeBase::Aucun;
    QString message;

    ErreurBase() = default;
    ErreurBase(CodeBase c, const QString& m) : code(c), message(m) {}

    explicit operator bool() const { return code != CodeBase::Aucun; }
    int numeroJet() const;
};
