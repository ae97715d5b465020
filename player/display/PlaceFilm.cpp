/*
 * Turns a size option into the film player's geometry on a screen given in twips. It computes in
 * float and rounds each twips value to an integer before converting it to pixels, and the player's
 * current top is kept in every case.
 */
#include "PlaceFilm.h"
#include "LecteurFilm.h"
#include "Twips.h"

#include <cmath>

namespace {
// Twips computed in single precision, as the screen's sizes were.
int pixels(float twips)
{
    // lround rounds halves away from zero: 2812.5 twips becomes 2813.
    return Twips::versPixels(static_cast<int>(std::lround(twips)));
}

void placer(LecteurFilm& film, float gauche, float largeur, float hauteur)
{
    film.setGeometry(pixels(gauche), film.y(), pixels(largeur), pixels(hauteur));
}
}

namespace PlaceFilm {

void centrer(LecteurFilm& film, const QSize& ecran)
{
    const float W = static_cast<float>(ecran.width());
    const float largeur = static_cast<float>(Twips::depuisPixels(film.width()));
    // With W = 15360 and a player 4800 twips wide, the left is 7680 - 2400 = 5280 twips.
    film.move(pixels(W / 2 - largeur / 2), film.y());
}

void appliquer(LecteurFilm& film, int option, const QSize& ecran)
{
    const float W = static_cast<float>(ecran.width());
    const float H = static_cast<float>(ecran.height());
    switch (option) {
    case TailleReelle:
        film.definirTailleAuto(true);
        centrer(film, ecran);
        break;
    case Moitie:
        film.definirTailleAuto(false);
        // With W = 15360 and H = 11520, the player is 7680 by 5760 twips at left 3840.
        placer(film, W / 4, W - W / 2, H - H / 2);
        break;
    case DeuxTiers:
        film.definirTailleAuto(false);
        placer(film, W / 6, W - W / 3, H - H / 3);
        break;
    case GrandeTaille:
        film.definirTailleAuto(true);
        placer(film, 0, W, H - 3000);
        film.definirTailleAuto(false);
        break;
    default:
        break;
    }
}

}
