#pragma once
#include <QString>

namespace LocaleSysteme {
// A number through a Windows digit pattern ("### ###.#", "# ##0", "#0.0",
// "### ### ### ### ###.##"), as the programs always wrote sizes, speeds and
// percentages:
// - "0" is a digit always written, "#" a digit written only where it is
//   significant; the integer part keeps at least one digit ("0,5");
// - a blank (or a comma) between the integer digits groups them by three
//   with a plain blank, however many digits the number has;
// - after the point, "0"s give the decimals always written and "#"s the
//   further ones written when not zero; the value is rounded to the
//   pattern's last decimal, and the locale's decimal separator is written
//   only when a decimal follows it ("1 536", "1 536,4");
// - no blank is ever written before the first digit.
QString nombreMotif(double valeur, const QString& motif);
}
