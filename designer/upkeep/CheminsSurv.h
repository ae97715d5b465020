#pragma once
#include <QString>

// How the folder update tool relates its two folders (Windows paths as the
// folder lists give them, "C:\Tavelinx\21", "C:\" at a root). Paths are
// compared without regard to case, as Windows compares them.
namespace CheminsSurv {
// The drive's name as the drive lists show it: "c:".
QString nomLecteur(const QString& chemin);
// True for a drive's root ("C:\").
bool estRacine(const QString& chemin);
// The same path below the drive ("C:\A\21" and "e:\a\21").
bool memeSuite(const QString& a, const QString& b);
// The same last three characters ("C:\A\21" and "E:\B\21"): the folders
// correspond closely enough for a whole update to run.
bool memesFins(const QString& a, const QString& b);
// The path of `chemin` on another drive: "E:" + "\A\21".
QString surLecteur(const QString& chemin, QChar lecteur);
// The name offered for a folder to create at the destination when the
// source shows `chemin`: what follows the last backslash that has 2 to 15
// characters after it ("AB\C" for C:\AB\C); else the whole path when it is
// shorter than 16 characters; else `actuel`, unchanged.
QString nomACreer(const QString& chemin, const QString& actuel);
// A name that Windows accepts for a folder (one or more components joined
// by "\", none empty, "." or "..", none holding a character Windows refuses).
bool nomDossierValide(const QString& nom);
}
