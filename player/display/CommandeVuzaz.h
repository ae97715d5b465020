#pragma once
#include <QString>
#include <QStringList>

// The course file named on the player's command line ("Vuzaz [course file]").
// The file may be given in Windows form ("C:\Tavelinx\21 Moteur.SQD"), with
// or without the quotes around it, or as a native path inside a mapped drive,
// which is taken back to its Windows form. Arguments split at blanks by the
// caller's shell are joined back, so a path holding blanks survives without
// quotes too.
namespace CommandeVuzaz {
struct Cours {
    // Empty when the command line names no course.
    QString fichier;
    // Why the course named cannot be opened (a native path on no drive).
    QString erreur;
};
Cours depuisArguments(const QStringList& arguments);
// The text without the double quotes around it (each one removed only where
// it stands, so nothing else of a path is ever cut).
QString sansGuillemets(const QString& texte);
}
