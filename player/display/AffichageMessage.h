#pragma once
#include <QString>

class HoteSansImage;

// The display of a "MESSAGE" entry: on a dark screen whose page label reads
// "Msg", a box titled "Messieurs - Dames..." with the 200 characters after
// the keyword (a separating blank included), no icon, OK only. The display
// ends when the box closes. A film still playing stays on screen.
namespace AffichageMessage {
void afficher(HoteSansImage& hote, const QString& entree);
}
