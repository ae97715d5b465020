#pragma once
#include <QString>
#include <optional>

// Numbers in the system's text files (resume file, remote-control file) as
// the file print statement wrote them, and as their readers take them back.
namespace NombreFichier {
// The sign's place (a blank, or "-"), the digits, then one blank: " 42 ",
// " 0 ", "-1 ".
QString ecrire(long long n);
// The leading number of a text: blanks are skipped wherever they are, then
// an optional sign, digits, and optionally "." with more digits; anything
// else ends the number. No number at all gives 0.
double enTete(const QString& texte);
// Rounded to the nearest whole number, halves to the even one; no value
// outside the 16-bit range (-32768 to 32767) that the files' readers hold.
std::optional<int> entier16(double valeur);
}
