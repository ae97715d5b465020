#pragma once
#include <QString>
#include <QStringList>

// File-name patterns as Windows lists took them ("*.SQD", "*", "V01??",
// several joined by ";"): matched without regard to case, "*.*" standing
// for every name, dotted or not.
namespace MotifFichier {
// The patterns as QDir name filters (QDir matches them without regard to
// case unless told otherwise).
QStringList filtres(const QString& motif);
// True when the text holds a wildcard ("*" or "?").
bool aDesJokers(const QString& texte);
}
