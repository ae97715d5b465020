#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Draws a Windows metafile (WMF) onto a picture. Reads the placeable header
// when there is one (its box and units per inch give the size, at 96 dpi),
// else the size of the metafile's window. Draws what the system's views use:
// pens, brushes and fonts, lines, rectangles, rounded rectangles, ellipses,
// arcs, pies and chords, polygons and polylines, texts, and device-
// independent bitmaps (StretchDIB, DIBStretchBlt, DIBBitBlt, SetDIBitsToDevice),
// with the window origin and extent, saved states and clip rectangles.
// Records it does not know are passed over.
namespace RenduWmf {
// True when the bytes begin as a metafile (placeable key, or a standard
// header of type 1 or 2 and header size 9).
bool estWmf(const QByteArray& octets);
// The drawn picture on white; null, with the reason in `erreur`, when the
// bytes are not a metafile that can be drawn.
QImage dessiner(const QByteArray& octets, QString* erreur = nullptr);
// Largest side, in pixels, of a drawn picture.
inline constexpr int coteMax = 4096;
}
