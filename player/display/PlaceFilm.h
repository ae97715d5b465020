#pragma once
#include <QSize>

class LecteurFilm;

// Size and place of the film player by the film size option, on a screen of
// `ecranTwips` (W x H twips); the top of the player is never changed.
//   0 "Taille réelle": the film's own size (automatic size on), centred
//     across the screen: left W / 2 - the player's width / 2;
//   1 "1/2": W - W / 2 by H - H / 2, left W / 4;
//   2 "2/3": W - W / 3 by H - H / 3, left W / 6;
//   3 "Grande taille": W by H - 3000, left 0, automatic size off after.
// Any other option changes nothing.
namespace PlaceFilm {
inline constexpr int TailleReelle = 0;
inline constexpr int Moitie = 1;
inline constexpr int DeuxTiers = 2;
inline constexpr int GrandeTaille = 3;

void appliquer(LecteurFilm& film, int option, const QSize& ecranTwips);
// The left of a player of the film's own size, centred across the screen.
void centrer(LecteurFilm& film, const QSize& ecranTwips);
}
