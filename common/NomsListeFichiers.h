#pragma once
#include <QString>
#include <QStringList>

// The names a Windows file list (ListeFichiers) shows for a folder and a
// pattern: the normal files of the folder (no folders, no hidden files)
// whose names match the pattern ("*.SQD", "*", several joined by ";")
// without regard to case, sorted by name. Reads the disk only, touches no
// widget: any thread.
namespace NomsListeFichiers {
// For a folder given as a Windows path (resolved through the program's
// drive map) or a native one; empty when the folder cannot be read.
QStringList noms(const QString& chemin, const QString& motif);
// For a native folder and the pattern's name filters (MotifFichier::filtres).
QStringList lire(const QString& natif, const QStringList& filtres);
}
