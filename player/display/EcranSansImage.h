#pragma once
#include <QString>

class MonLatte;

// What the entries that show no picture (documents, programs, next course,
// exercises, messages and films) leave on the screen.
namespace EcranSansImage {
// The dark screen, the page label, and no border on the strip's next and
// previous buttons.
void assombrir(MonLatte& m, const QString& page);
// The borders of the strip's next and previous buttons taken off.
void effacerCadres(MonLatte& m);
// Lets pending events run once; false when the window is gone or a later
// display has started meanwhile (that one then has the screen).
bool ceder(MonLatte& m);
}
