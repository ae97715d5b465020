#pragma once
#include <QString>
#include <QStringList>

// Rewriting of a course file by the upkeep tools: the new lines (each
// followed by CR LF, Windows-1252) take the file's place in one step, or
// the file stays whole. A file whose owner may not write it stands for a
// read-only file and is refused before anything is written, whoever runs
// the program.
namespace FichierCours {
// Whether the file (native path) may be rewritten: it exists, is a file,
// and is writable by its owner and by this program.
bool modifiable(const QString& natif);
// Rewrites the file (native path); false, the file unchanged, on any failure.
bool reecrire(const QString& natif, const QStringList& lignes, QString* erreur = nullptr);
}
