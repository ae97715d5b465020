#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The comparison of two copies of a course file: what each copy counts
// (its date, its lines, its characters) and where the two first part, line
// by line without regard to case. Every line is taken alike; nothing here
// knows the kinds of entries. No window, no message.
namespace ComparaisonDeroules {

struct Releve {
    // False when the file could not be read (nothing else is then set).
    bool lu = false;
    QDateTime date;
    QStringList lignes;
    // The lengths of the lines as read, line ends excluded. Counted wide:
    // a course file of more than 32,767 characters counts them all.
    qint64 signes = 0;
};

// Reads one copy (Windows path, or native inside a mapped drive).
Releve relever(const QString& chemin);

// The index of the first line where the two copies differ without regard
// to case, a line that one copy lacks counting as empty; no value when
// they are identical.
std::optional<qsizetype> premiereDifference(const QStringList& premier, const QStringList& second);

// The date of a copy as the tool shows it, in the user's locale.
QString texteDate(const QDateTime& date);
}
