#pragma once
#include "BaseTexte.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

// The table list of the text database window: one row per table of the
// base, the engine's own included, in the base's order. A row is shown when
// its table is a chapter table or MAJ; the engine's own tables (names
// beginning with "MS" or "sqlite_") and names longer than 4 characters are
// shown only when every table is listed, and then marked (yellow): those
// cannot be deleted from the window.
struct LigneListeTables {
    QString nom;
    qint64 lignes = 0;
    bool montree = false;
    bool marquee = false; // shown only because every table is listed
};

namespace ListeTables {
// Whether a table is left out of the normal list.
bool reservee(const QString& nom);
// The rows of the open base; no value when the base cannot be read.
std::optional<QList<LigneListeTables>> lire(BaseTexte& base, bool toutVoir);
// The sum of the counts of the rows shown.
qint64 total(const QList<LigneListeTables>& lignes);
// Where row i (from 1) of the names and of the counts lies, in twips: rows
// 1 to 39 in a first column, the next ones in a second column whose first
// row stands at the height of the column headings.
QPoint placeNom(int i);
QPoint placeNombre(int i);
}
