#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Draws a Windows metafile (WMF) onto a picture. Reads the placeable header
// when there is one (its box and units per inch give the size, at 96 dpi),
// else the size of the metafile's window. Draws what the system's views use:
// pens, brushes and fonts, lines, rectangles, rounded rectangles, ellipses,
// arcs, pies and chords, polygons and polylines, texts, and device-
// independent bitmaps (StretchDIB, DIBStretchBlt, DIBBitBlt, SetDIBitsToDevice),
// with the window origin and extent, saved states and clip rectangles.
// Records it does not know are passed over.
//
// A metafile is outside input: every value read from it is checked before
// use. A record whose arithmetic would overflow or divide by zero (a window
// scaled past its bounds, a bitmap whose header does not match its bytes) is
// passed over. A drawing that goes past its budget (time, records, memory
// held) or past one of the caps below stops there: the picture drawn so far
// is returned, with the reason in `erreur`.
namespace RenduWmf {
// True when the bytes begin as a metafile (placeable key, or a standard
// header of type 1 or 2 and header size 9).
bool estWmf(const QByteArray& octets);

struct Budget {
    qint64 millisecondes = 2000;
    qint64 enregistrements = 1000000;
    // Memory the drawing holds besides its picture (pattern bitmaps).
    qint64 octets = 64 * 1024 * 1024;
};

// The size, in pixels, of the picture the bytes would draw; empty when they
// are not a metafile that can be drawn. Reads the headers only.
QSize taille(const QByteArray& octets);
// The drawn picture on white; null, with the reason in `erreur`, when the
// bytes are not a metafile that can be drawn. When the drawing stopped at
// its budget or a cap, what was drawn until then, with the reason in `erreur`.
QImage dessiner(const QByteArray& octets, QString* erreur = nullptr, const Budget& budget = Budget());

// Largest side, in pixels, of a drawn picture.
inline constexpr int coteMax = 4096;
// States saved and not yet restored.
inline constexpr int sauvegardesMax = 256;
// Objects alive at once (their indexes are 16-bit numbers).
inline constexpr int objetsMax = 65535;
// Rectangles that make up the clip region.
inline constexpr int rectanglesDecoupeMax = 4096;
// Pixels of one bitmap of a record.
inline constexpr qint64 pixelsBitmapMax = qint64(coteMax) * coteMax;
// Bytes of a metafile that is read at all.
inline constexpr qint64 octetsFichierMax = 64 * 1024 * 1024;
}
