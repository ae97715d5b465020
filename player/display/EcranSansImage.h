#pragma once
#include <QString>

class HoteAffichage;
class HoteSansImage;

// What the entries that show no picture (documents, programs, next course,
// exercises, messages and films) leave on the screen.
namespace EcranSansImage {
// The dark screen, the page label, and no border on the strip's next and
// previous buttons.
void assombrir(HoteSansImage& hote, const QString& page);
// Lets pending events run once; false when the window is gone or a later
// display has started meanwhile (that one then has the screen).
bool ceder(HoteAffichage& hote);
}
