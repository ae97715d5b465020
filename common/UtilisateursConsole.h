#pragma once
#include <QString>
#include <QStringList>

// The users of the instructor's console as the settings store keeps them,
// under the application "Instructeur", section "Utilisateurs": for user n
// (1 to 10 shown by the console) the keys Nom<n> (name), BDloc<n> (local
// text database), BDres<n> (network text database), BD<n> (database last
// opened), PosBD<n> ("loc", "res" or empty: which one is in use) and
// Marge<n> (text margin, twips); the key Utilisateur holds the current
// user's number. The console and the designer's reset both build the users
// from the text databases of a folder with `configurer`.
namespace UtilisateursConsole {
inline const QString Application = QStringLiteral("Instructeur");
inline const QString Section = QStringLiteral("Utilisateurs");
// Users the console's menu and users dialog show.
constexpr int NombreMax = 10;

// The box of a folder without any text database.
inline const QString MessagePasDeBase =
    QStringLiteral("Pas de base de données au format ''Textxxx.mdb'' dans le répertoire du programme.");
inline const QString TitrePasDeBase = QStringLiteral("Impossible");

// A user's key: cle("Nom", 3) is "Nom3".
QString cle(const QString& mot, int numero);
QString lit(const QString& mot, int numero, const QString& defaut = QString());
bool ecrit(const QString& mot, int numero, const QString& valeur);

// The owner code a database file gives its user: characters 5 to 7 of
// the name ("SQD" for "TextSQD.mdb").
QString nomDepuisFichier(const QString& nomFichier);

// Empties Nom, BDres and BDloc of users 1 to 10, then writes one user per
// file, in the order given (the file list's), numbered from 1 and without
// any bound: Nom<k> the owner code, BDloc<k> the folder + "\" + the file.
// BD, PosBD, Marge and the current user stay as they were. Answers how
// many users were written (0: the caller tells MessagePasDeBase).
int configurer(const QString& dossierWindows, const QStringList& fichiers);
}
