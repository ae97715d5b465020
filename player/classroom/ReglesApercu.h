#pragma once
#include <QRectF>
#include <QSizeF>
#include <QString>

// The rules of the player's preview grid, without any window: which entries
// a fill shows, where each of the twelve cells stands (in twips), which
// entries get no picture, and what a click on a cell does. Cells are
// numbered column by column: cell k lies in column k / 4, row k % 4.
namespace ReglesApercu {

constexpr int Cellules = 12;
constexpr int Lignes = 4;

// The entry the grid starts at when the preview opens on entry `etap`: the
// twelve entries that end with it, or the first twelve while it is one of them.
int premiereALOuverture(int etap);

// The entries a fill draws, `premiere` to `derniere` included; nothing when
// `derniere` < `premiere`. A fill never draws more than twelve.
struct Plage {
    int premiere = 0;
    int derniere = -1;
};
// From the course list: from its current item through at most twelve items.
Plage plageDeroule(int courant, int nombre);
// From the folder list: from its first selected file (`premiereChoisie`,
// -1 when none is) up to eleven files past the current one, never past the
// last file nor past twelve files; with no file selected nothing is drawn.
Plage plageDossier(int premiereChoisie, int courant, int nombre);

// Cell k on a screen of `ecran` twips: a quarter of the height less 100
// twips high, a third of the width less 1000 twips wide, from 1000 twips
// on the left and 100 from the top.
QRectF cellule(int k, const QSizeF& ecran);

// Whether a cell draws no picture for `nom` with photos off (`photos`
// false): a name beginning with a capital "P" in the course list, with
// "P" or "p" in the folder list.
bool sansImage(const QString& nom, bool photos, bool dossier);

// The setting Positions/PhotoApercu: on when, upper-cased, it reads "TRUE"
// or "VRAI"; missing counts as on.
bool photosActives(const QString& valeur);
QString textePhotos(bool actives);

// What a click on a cell holding `nom` does.
enum class Action { Programme, Exercice, Message, Agrandir };
Action action(const QString& nom);
// The enlarged view's ground: black for a photo (a name beginning with "P"
// or "p"), white otherwise.
bool fondNoir(const QString& nom);
}
