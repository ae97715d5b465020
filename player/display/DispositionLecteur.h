#pragma once
#include <QRect>
#include <QSize>

// Where the player's window puts its own controls, in twips (the strip and
// the pieces place theirs, see DispositionBandeau). The design places hold
// until start-up; then, for a screen of `ecran` twips that the window
// covers: the view over the whole screen but the bottom band while an entry
// is shown, the bottom band SENSE, the timing indicator 10 twips off the
// bottom-left corner, the web mark 30 twips off the top-right corner, the
// move-mode caption in the middle and the film options just above the
// bottom-left corner. Pure.
namespace DispositionLecteur {

// Design places.
inline constexpr QRect Vue(450, 360, 15375, 8355);
inline constexpr QRect Label3(0, 0, 735, 615);
inline constexpr QRect Istag(270, 75, 240, 225);
// Out of sight until a film plays.
inline constexpr QRect Film(245745, 195, 6630, 5595);
// The box that holds the keyboard, off screen.
inline constexpr QRect Text2(-1000, 10, 495, 285);
inline constexpr int TailleIweb = 180;

struct Places {
    QRect Vue, SENSE, PTiming, Iweb, Ldeplace, Frame2;
};
Places places(const QSize& ecran);

}
