#pragma once
#include <QColor>

class QTextEdit;

// The formatting that the view-text toolbar, its palette and F4 put on the
// selection of the editor `TextA`, as the rich text box did:
// - what a selection "reports" is the format of its first character (with
//   no selection, the format the next typed character takes), so that a
//   selection of mixed states takes the opposite of its first character;
// - a format change with no selection applies to the text typed next;
// - a font size outside 1 to 1638 points (what RTF can hold) is refused and
//   leaves the selection as it was.
namespace MiseEnForme {

// The images of the toolbar, by their index in `RTB`.
enum Image {
    Gras = 0,
    Italique = 1,
    PlusGrand = 2,
    PlusPetit = 3,
    Souligne = 4,
    Nettoyage = 5,
    Memoire = 6,
    Barre = 7
};

// The six values the format memory keeps, in the order they are applied.
struct Format {
    bool gras = false;
    double taille = 0;
    bool italique = false;
    bool souligne = false;
    QColor couleur;
    bool barre = false;
    bool operator==(const Format&) const = default;
};

constexpr int tailleMin = 1;
constexpr int tailleMax = 1638;

// What the selection reports.
Format lu(const QTextEdit& editeur);
// Bold, italic, underline or strike-through (Gras, Italique, Souligne,
// Barre) set to the opposite of what the selection reports.
void bascule(QTextEdit& editeur, Image image);
// Font size := whole part of the reported size + ecart; false when refused.
bool changeTaille(QTextEdit& editeur, int ecart);
void colore(QTextEdit& editeur, const QColor& couleur);
// Sets the six values; a refused size leaves the size alone, the others apply.
void applique(QTextEdit& editeur, const Format& format);

// Swatch i (0 to 15) of the palette `RTC`: the classic 16-colour table, with
// orange &H0080FF in place of yellow at 14. Black for any other index.
QColor couleurPalette(int i);
constexpr int nombreCouleurs = 16;

}
