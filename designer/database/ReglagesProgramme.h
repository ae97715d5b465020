#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The stored settings of one of the three programs as the settings editor
// lists them: a fixed list of sections per program, in a fixed order, each
// section's keys and values in the store's order. A section the store does
// not hold gives one row with its name only. Passwords are secret rows:
// their value is read and written through Secrets, shown masked and never
// printed.
namespace ReglagesProgramme {

struct Ligne {
    QString section;
    QString cle;
    QString valeur;
    bool secret = false;
};

// The sections listed for the designer ("Duzovodoridu"), the player (its
// application name) and the console ("Instructeur").
QStringList sectionsConcepteur();
QStringList sectionsLecteur();
QStringList sectionsConsole();

// Whether a key holds a password: FichierEleve/SvrPW and its proposal, the
// FTP explorer's "txtMDP" (under "data" and "0" to "5"), and any key named
// as a password ("MDP", "MotDePasse", "Password", "Passwd", "Pwd").
bool secret(const QString& section, const QString& cle);

// The rows of an application's sections. The section name is written as
// the list gives it.
QList<Ligne> lister(const QString& application, const QStringList& sections);

// Stores a value; false (nothing stored) when the application, the section,
// the key or the value is empty, or when the store refuses it.
bool stocker(const QString& application, const QString& section, const QString& cle, const QString& valeur);

// The printed list: 15 blanks and the application name, then one line per
// row, section, key and value separated by one blank; a secret value prints
// as "********". Lines end with CR LF.
QString texteImprime(const QString& application, const QList<Ligne>& lignes);
}
