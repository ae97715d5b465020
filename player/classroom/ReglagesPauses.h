#pragma once
#include "Pauses.h"

#include <QString>
#include <optional>

// The break hours as the player keeps them: its settings section "Pauses",
// one key per break ("Matin", "Dejeuner", "Soir", "Depart"; keys compared
// without regard to case), each holding the decimal hour in the system's
// locale ("9,5" is half past nine). Interface thread; every read and write
// goes through the settings store under the player's application name.
namespace ReglagesPauses {
// The text of an hour: the single-precision number with at most seven
// significant digits, in the locale ("9,5", "11,25", "9,333333", "12").
QString texte(float heure);
// An hour read from its text in the locale. Nothing when the text is no
// number, or a number that no hour can hold (infinite, not a number, past
// the range of a single-precision number).
std::optional<float> lire(const QString& texte);
// Whether the four keys all hold hours ("Matin", "soir", "depart",
// "dejeuner", read in this order); a missing key holds none.
bool valides();
// The four hours written, in the order "Matin", "Dejeuner", "Soir", "depart".
void ecrire(const Pauses::Heures& heures);
// The four hours read again ("Matin", "Soir", "Dejeuner", "Depart"): a
// missing key gives its default hour; a key that holds no hour leaves that
// hour of `heures` as it was.
void relire(Pauses::Heures& heures);
}
