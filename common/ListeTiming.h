#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Timing list files (".LST"): the title on line 1, then one row per ATA
// chapter, "code ... duration" in hours, Windows-1252, CR LF after every
// line. They carry course durations between computers and between the
// player and the console. Paths are native.
namespace ListeTiming {
// Between a row's code and its duration: a blank, three full stops, a blank.
QString separateur();
// The row of a chapter: code, separator, duration, as given.
QString ligne(const QString& code, const QString& duree);
// A row split at the first separator into code and duration; no value when
// the row has none.
struct Ligne {
    QString code;
    QString duree;
};
std::optional<Ligne> decouper(const QString& ligne);

// A file holds at most this many rows, and this many bytes.
constexpr int lignesMax = 1000;
constexpr qint64 octetsMax = 256 * 1024;

struct Contenu {
    QString titre;
    QStringList lignes; // as read, neither upper-cased nor changed
};
// The title and rows of a file; no value when it is not a timing list: it
// cannot be read, is empty, holds control characters other than the tab (a
// binary file), is too long (octetsMax, lignesMax rows), or holds a row
// that is neither blank nor split by the separator. Rows are taken as they
// are, the code and duration unchecked: whatever lignesFichier writes of a
// list that `refus` accepts reads back. Empty and blank rows are kept.
std::optional<Contenu> lire(const QString& cheminNatif);

// A row in upper case as written to a file: each character that has a
// single upper-case character of Windows-1252 takes it, any other ("ß",
// "µ") stays as it is, so that a row neither grows nor loses a character.
QString majuscules(const QString& ligne);

// The lines a list is written as: the title, then each row that is neither
// empty nor a single blank, in upper case (majuscules), in the list's order.
QStringList lignesFichier(const QString& titre, const QStringList& lignes);

// Why a list of this title and rows could not be written so that it reads
// back the same (a character Windows-1252 cannot hold, a control
// character, a row without the separator, more than lignesMax rows or
// octetsMax bytes): the message for the user; no value when it can.
std::optional<QString> refus(const QString& titre, const QStringList& lignes);
}
