#pragma once
#include <QString>

class HoteSansImage;

// What the entries that show no picture (documents, programs, next course,
// exercises, messages and films) leave on the screen.
namespace EcranSansImage {
// The dark screen, the page label, and no border on the strip's next and
// previous buttons.
void assombrir(HoteSansImage& hote, const QString& page);
}
