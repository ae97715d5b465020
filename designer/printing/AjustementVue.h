#pragma once
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Brings a view to the player's view size, 1024 x 719 pixels, as the
// capture window's "Redimensionner la vue" does: the picture keeps its own
// size, centred across and set against the top, on a canvas filled with
// the background colour. A narrower picture gets equal margins left and
// right, a lower one a margin below; a wider one loses equal parts left and
// right, a higher one its lower part.
namespace AjustementVue {
inline constexpr QSize tailleVue{1024, 719};

// The view on the canvas; a null picture for a null view.
QImage ajuster(const QImage& vue, const QColor& fond);
// True when the name says neither bitmap nor JPEG (its last three letters,
// in either case): the author is asked first, a metafile losing much of
// its quality as a bitmap.
bool demanderAvant(const QString& nomFichier);
}
