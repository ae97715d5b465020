#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The rules of the version check, without the window: the version file of
// the course server (`FichierVersion`, Site + "/Version.txt") and the dates
// of the programs installed in the program folder.
//
// The version file holds three fields (designer, console, player), read as
// the sequential input of the old runtime read them: a field ends at a
// comma or a line end, leading blanks are skipped, a field in double quotes
// is taken without them, blank lines hold no field. Each field carries
// "[Date=" + a date + "]"; text around it does not matter.
namespace VersionsProgrammes {

// A version file is a few lines: a larger one is not read.
constexpr qint64 tailleMax = 64 * 1024;

// The first `nombre` fields of a text, fewer when it holds fewer.
QStringList champs(const QString& texte, int nombre);
// The text between the first "[Date=" of a field and the next "]"; empty
// when there is none.
QString texteDate(const QString& champ);
// A date as the French locale writes it ("01/09/2006", "1/9/06"), or in
// the other common forms ("01.09.2006", "01-09-2006", "2006-09-01",
// "1 septembre 2006", "01 sept. 2006"); invalid otherwise.
QDate lireDate(const QString& texte);
// The three available dates of a version file's bytes (designer, console,
// player); no value when the file is empty, too large, binary (a NUL
// byte), or lacks a readable date in one of its three fields.
std::optional<std::array<QDate, 3>> lire(const QByteArray& contenu);

// The date of the program `nom` + ".exe" of the program folder (its last
// change); invalid when the file is not there.
QDate dateInstallee(const QString& nom);
// A date as the labels show it: "dd/mm/yy".
QString libelle(const QDate& date);
// Which installed dates are strictly older than the available ones; all
// false (nothing compared) when any of the six dates is missing.
std::array<bool, 3> anciennes(const std::array<QDate, 3>& installees, const std::array<QDate, 3>& disponibles);

}
