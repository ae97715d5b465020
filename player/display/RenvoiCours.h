#pragma once
#include <QString>
#include <functional>

class HoteSansImage;

// The display of an "OUVRIR" entry, the link to the next course: the page
// label reads "Fin", the full strip comes back, and the change of course
// starts with the open dialog proposing the course the entry names (NF, at
// most 70 characters after "OUVRIR" and its separator). A course chosen
// there is shown from its first entry; a cancel leaves the open course as
// it is, on this screen. `changerDeCours` is given NF and brings back the full
// strip, then runs the change of course.
namespace RenvoiCours {
inline constexpr int LongueurNF = 70;
void ouvrir(HoteSansImage& hote, const QString& entree,
           const std::function<void(const QString& nf)>& changerDeCours);
}
