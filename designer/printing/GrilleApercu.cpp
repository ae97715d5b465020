/*
 * Holds the preview grid's rules as plain functions. `dispositions` is the fixed table of
 * arrangements, `cellule` places one cell in an area, and `remplissage` picks the range of entries
 * a fill shows.
 */
#include "GrilleApercu.h"

#include <algorithm>

namespace GrilleApercu {

const QList<Disposition>& dispositions()
{
    // A function-local static is built once, on the first call, and the same list is returned
    // afterwards.
    static const QList<Disposition> liste = {
        {QStringLiteral("5 X 5"), QStringLiteral("25 Vues"), 5, 5},
        {QStringLiteral("5 X 6"), QStringLiteral("30 Vues"), 5, 6},
        {QStringLiteral("6 X 6"), QStringLiteral("36 Vues"), 6, 6},
        {QStringLiteral("4 X 5"), QStringLiteral("20 Vues"), 4, 5},
        {QStringLiteral("4 X 4"), QStringLiteral("16 Vues"), 4, 4},
        {QStringLiteral("3 X 4"), QStringLiteral("12 Vues"), 3, 4},
        {QStringLiteral("3 X 2"), QStringLiteral("6 Vues"), 2, 3},
        {QStringLiteral("2 X 2"), QStringLiteral("4 Vues"), 2, 2},
        {QStringLiteral("3 X 3"), QStringLiteral("9 Vues"), 3, 3},
        {QStringLiteral("6 X 7"), QStringLiteral("42 Vues"), 6, 7},
        {QStringLiteral("1 X 1"), QStringLiteral("1 Vue"), 1, 1},
        {QStringLiteral("2 X 1"), QStringLiteral("2 Vues"), 1, 2},
    };
    return liste;
}

QRect cellule(int k, int colonnes, int lignes, const QSize& ecran, int bande, int haut)
{
    // A grid with no column or row, or a cell number outside it, gives a null QRect.
    if (colonnes < 1 || lignes < 1 || k < 0 || k >= colonnes * lignes)
        return QRect();
    const double w = double(ecran.width() - bande) / colonnes;
    const double h = double(ecran.height() - haut) / lignes;
    // Column-major numbering: with 3 rows, cell 4 is column 1, row 1.
    const int c = k / lignes;
    const int r = k % lignes;
    // Edges rounded from the exact positions, so that neighbours touch.
    const int gauche = bande + int(c * w + 0.5);
    const int droite = bande + int((c + 1) * w + 0.5);
    const int dessus = haut + int(r * h + 0.5);
    const int dessous = haut + int((r + 1) * h + 0.5);
    // The 1-unit minimum keeps a cell non-empty when the area is smaller than the grid or the
    // strip eats it all.
    return QRect(gauche, dessus, std::max(1, droite - gauche), std::max(1, dessous - dessus));
}

Remplissage remplissage(int selection, int nombreEntrees, int cellules)
{
    Remplissage r;
    // No entries or no cells keep the defaults 0 and -1, an empty range.
    if (nombreEntrees <= 0 || cellules <= 0)
        return r;
    // A selection out of range, including -1, starts at the first entry.
    r.premiere = (selection >= 0 && selection < nombreEntrees) ? selection : 0;
    // Selection 40 of 45 entries with 42 cells gives min(81, 44) = 44.
    r.derniere = std::min(r.premiere + cellules - 1, nombreEntrees - 1);
    return r;
}
}
