#pragma once
#include <QString>

class HoteSansImage;

// The display of an "SPCBT" entry: on a dark screen whose page label reads
// "Ex.", a box titled "Veuillez effectuer l'exercice suivant:" with the 50
// characters after the keyword, no icon, OK only. The display ends when the
// box closes; the keyboard is not taken back meanwhile (InhibFocus).
namespace AffichageExercice {
void afficher(HoteSansImage& hote, const QString& entree);
}
