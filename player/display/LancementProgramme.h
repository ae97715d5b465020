#pragma once
#include <QString>

class HoteSansImage;

// The display of a program entry: the entry, a command line written as on
// Windows, split into the program and its arguments and started without a
// shell, on a dark screen whose page label reads "Prg". The player leaves
// the keyboard to the program (InhibFocus) and does not wait for it. With
// photos off (AfPhoto) nothing starts and the screen stays as it was. A
// program that cannot be started starts nothing and says nothing.
namespace LancementProgramme {
void lancer(HoteSansImage& hote, const QString& entree);
}
