#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Positions and sizes are stored in twips (1/1440 inch) as the system always
// kept them; widgets get pixels at the screen's resolution (15 twips a pixel
// at 96 dpi).
namespace Twips {
int versPixels(int twips);
int depuisPixels(int pixels);
// The same at a given resolution, for work done away from the screen
// (another thread): the screen's resolution is read on the interface thread.
int versPixels(int twips, double dpi);
int depuisPixels(int pixels, double dpi);
QRect versPixels(int gauche, int haut, int largeur, int hauteur);
QSize versPixels(const QSize& twips);
QPoint versPixels(const QPoint& twips);
QRect versPixels(const QRect& twips);
}
