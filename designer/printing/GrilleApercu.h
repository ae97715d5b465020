#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// The rules of the course preview grid, without any window: the twelve
// arrangements of its option buttons, where each cell stands, and which
// entries a fill shows. Cells are numbered column by column: cell k lies in
// column k / lignes, row k % lignes.
namespace GrilleApercu {

// Most cells the grid ever shows (6 columns by 7 rows).
constexpr int CellulesMax = 42;
// The strip of controls along the left edge and the margin above the
// grid, in twips.
constexpr int BandeTwips = 2300;
constexpr int HautTwips = 100;

struct Disposition {
    QString legende; // caption of the option button
    QString bulle;   // its tooltip
    int colonnes = 0;
    int lignes = 0;
};
// The arrangements in the order of their option buttons (0 to 11).
const QList<Disposition>& dispositions();
// The option selected when the preview opens ("6 X 7").
constexpr int DispositionInitiale = 9;

// The place of cell k in a grid of `colonnes` by `lignes` over an area of
// `ecran` (the cells fill `ecran` less the strip on the left and the
// margin above, touching each other). `bande` and `haut` are that strip
// and margin in the unit of `ecran`.
QRect cellule(int k, int colonnes, int lignes, const QSize& ecran, int bande, int haut);

// The entries a fill shows: from `premiere` (the selected entry, or the
// first when none is selected) through at most `cellules` entries, never
// past the last. `derniere` < `premiere` when the list is empty.
struct Remplissage {
    int premiere = 0;
    int derniere = -1;
};
Remplissage remplissage(int selection, int nombreEntrees, int cellules);
}
