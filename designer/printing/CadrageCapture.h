#pragma once
#include <QImage>
#include <QString>
#include <optional>

// The framing of a screen print in the capture window, in the twips the
// window's four bars count in: the capture lies in the crop box with its
// top left corner at (left, top), both 0 or less, and the part of it inside
// the box is the part kept. Pixels follow from the twips a pixel of the
// screen (15 at 96 dpi), fractions dropped.
namespace CadrageCapture {

// A bar's range, steps and the value it has before any setting.
struct Barre {
    int min;
    int max;
    int petit;
    int grand;
    int design;
};
inline constexpr Barre barreGauche{-2000, 0, 5, 100, -1000};     // HScroll1, "Imax"
inline constexpr Barre barreHaut{-8000, 0, 5, 100, -1000};       // VScroll1, "Imay"
inline constexpr Barre barreLargeur{1000, 20000, 5, 100, 10000}; // HScroll2, "LargPic"
inline constexpr Barre barreHauteur{0, 12000, 5, 100, 9000};     // VScroll2, "HautPic"

// A bar's stored setting: its leading number rounded to a 16-bit whole
// number (none gives 0). No value when it falls outside the bar's range:
// the bar then keeps its value.
std::optional<int> lireBarre(const QString& texte, const Barre& barre);

// A length in twips as whole pixels, the fraction dropped.
int pixels(int twips, double twipsParPixel);
// Twips of a length in pixels.
int twips(int pixels, double twipsParPixel);

// The size label: "Taille: " width " x " height, in pixels.
QString taille(int largeurTwips, int hauteurTwips, double twipsParPixelX, double twipsParPixelY);

// What "Garde" keeps: a picture of the box's size in pixels holding the
// capture drawn at the offsets, white where the capture does not reach.
QImage garder(const QImage& capture, int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips,
              double twipsParPixelX, double twipsParPixelY);

// The box's top after its height changed: a box that would reach below the
// top of the control strip is lifted until its lower edge meets the strip;
// otherwise it stays where it is.
int hautBoite(int hautActuel, int hauteur, int hautBande);

// The file name a typed save name gives: a final ".BMP" in any case taken
// off, ".bmp" added ("Vue12.BMP" and "Vue12" give "Vue12.bmp", "Vue12.jpg"
// gives "Vue12.jpg.bmp"). Empty for an empty name, and for a name that
// could mean a file outside the folder (a separator, "..").
QString nomBitmap(const QString& saisie);

}
