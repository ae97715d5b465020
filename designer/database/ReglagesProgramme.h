#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The settings of one of the three programs, or of the platform layer they
// share ("Plateforme"), as the settings editor lists them: a fixed list of
// sections per program, in a fixed order; in each section the keys the
// programs read there, in the order of their table, with their stored value
// or, when not stored, the value the programs take without them (so that
// each one can be set), then the other stored keys in the store's order:
// storing a value never moves a row. A section with neither gives one row with its name
// only. Passwords are secret rows: their value is read and written through
// Secrets, shown masked and never printed; the player's access code is
// shown masked and never printed too, though it stays in the store, where
// the player reads it.
namespace ReglagesProgramme {

struct Ligne {
    QString section;
    QString cle;
    QString valeur;
    bool secret = false;    // kept through Secrets
    bool masque = false;    // shown masked, printed as stars
    bool parDefaut = false; // not stored: `valeur` is the programs' default
};

// A key the programs read, and the value they take when it is not stored.
struct Connu {
    QString section;
    QString cle;
    QString defaut;
};

// The sections listed for the designer ("Duzovodoridu"), the player (its
// application name), the console ("Instructeur") and the platform layer
// ("Plateforme").
QStringList sectionsConcepteur();
QStringList sectionsLecteur();
QStringList sectionsConsole();
QStringList sectionsPlateforme();
// The keys each program and the platform layer read, with the value taken
// when they are not stored, so that each can be set from the editor. The
// one table of the keys the programs know: a key a program starts reading
// is added here. Defaults that depend on the station (the program folder,
// the screen) are given as they are on this one.
QList<Connu> connusConcepteur();
QList<Connu> connusLecteur();
QList<Connu> connusConsole();
QList<Connu> connusPlateforme();

// Whether a key holds a password: FichierEleve/SvrPW and its proposal, the
// FTP explorer's "txtMDP" (under "data" and "0" to "5"), and any key named
// as a password ("MDP", "MotDePasse", "Password", "Passwd", "Pwd").
bool secret(const QString& section, const QString& cle);
// Whether a value is shown masked and printed as stars: the secrets, and
// the player's access code (FichierEleve/CodeAcces).
bool masquee(const QString& section, const QString& cle);

// The rows of an application's sections, each section's known keys first
// in their table's order, then its other stored keys. The section name is written as
// the list gives it.
QList<Ligne> lister(const QString& application, const QStringList& sections, const QList<Connu>& connus = {});

// Stores a value; false (nothing stored) when the application, the section,
// the key or the value is empty, or when the store refuses it.
bool stocker(const QString& application, const QString& section, const QString& cle, const QString& valeur);

// The printed list: 15 blanks and the application name, then one line per
// row, section, key and value separated by one blank; a masked value
// prints as "********". Lines end with CR LF.
QString texteImprime(const QString& application, const QList<Ligne>& lignes);
}
