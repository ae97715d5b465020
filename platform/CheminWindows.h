#pragma once
#include <QString>

// Small helpers on paths held in Windows form ("C:\Tavelinx\21\V0102"),
// as course files, settings and the programs' own logic keep them. Either
// separator is understood; results use "\".
namespace CheminWindows {
// True for "X:" followed by anything, X a letter.
bool aUnLecteur(const QString& chemin);
// The drive letter in capitals, or a null QChar.
QChar lecteur(const QString& chemin);
// Folder and name joined by one "\".
QString joindre(const QString& dossier, const QString& nom);
// What follows the last separator (the whole text when there is none).
QString nom(const QString& chemin);
// What precedes the last separator, without it ("C:\" for a file at a root).
QString dossier(const QString& chemin);
// The name without its last extension.
QString sansExtension(const QString& nom);
// True when a name from outside (a server listing, a course entry, a line
// of a file) can only name an entry of a folder itself: not empty, not "."
// or "..", no "\" or "/", no NUL, CR or LF, and no leading ":" (Qt reads
// ":name" as one of its resources, outside every folder).
bool nomSimple(const QString& nom);
// True when a typed name can only name an entry of a folder itself: a
// simple name with no ".." inside.
bool nomDansLeDossier(const QString& nom);
// The native path of `nom` inside the native folder `dossierNatif`, joined
// so that it can only mean an entry of that folder; empty when the name is
// not simple or there is no folder. Every outside name is joined here.
QString dansLeDossier(const QString& dossierNatif, const QString& nom);
}
