#pragma once
#include <QString>

class HoteSansImage;
class LecteurFilm;

// The display of a "FILM" entry: on a dark screen whose page label reads
// "Film", the film player shown with the media file the entry names (what
// follows "FILM", blanks trimmed; a Windows path), at the size and place of
// the film size option chosen (none chosen: as the last film). The display
// ends with the film playing, as the film options say; it plays on until a
// picture is shown. A file that is not a film plays nothing and says nothing.
// `taille`: the film size option chosen (OptionsFilm::tailleChoisie).
namespace AffichageFilm {
void afficher(HoteSansImage& hote, LecteurFilm& film, int taille, const QString& entree);
}
