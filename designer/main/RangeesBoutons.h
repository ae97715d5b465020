#pragma once
#include <QList>

// How a strip of buttons breaks into rows within a width: the buttons go
// row by row, left to right, in a grid whose columns are as wide as their
// widest button. The answer is the largest number of columns whose grid
// fits the width, never less than one (a button wider than the width then
// stands alone on its row).
namespace RangeesBoutons {
// `largeurs` are the buttons' widths in order, `espacement` the gap between
// two columns, `largeurMax` the room for the grid; all in pixels.
int colonnes(const QList<int>& largeurs, int espacement, int largeurMax);
}
