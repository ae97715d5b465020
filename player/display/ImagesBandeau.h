#pragma once
#include <QPixmap>
#include <QSize>

// The pictures of the strip's ten picture buttons, drawn in code at the
// buttons' own sizes: at rest (ImaCl) and under the pointer (ImaSO). The
// index is the button's picture index: 0 Debut, 1 MMoins, 2 PPlus, 3 Dern,
// 4 Curseur, 5 Retour, 6 Charge, 7 Montre, 8 Quite, 9 Help. An index
// outside gives a null picture. Interface thread only.
namespace ImagesBandeau {
inline constexpr int nombre = 10;
QPixmap image(int index, bool survol, QSize taille);
}
