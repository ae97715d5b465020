#pragma once
#include <QCursor>
#include <QPixmap>

// The eleven pointers the trainer can choose for the view (numbered 1 to
// 11): arrows, crosses and discs in several colours, each a 32 x 32 picture
// with its hot spot where it points.
namespace PointeursVue {
inline constexpr int nombre = 11;
// Picture `numero` (1 to 11); an empty picture outside.
QPixmap image(int numero);
// The pointer of picture `numero`.
QCursor pointeur(int numero);
// The picture a pointer shows: its own, or the first arrow for a pointer of
// the system's (which has none).
QPixmap imageDe(const QCursor& pointeur);
}
