#pragma once
#include <QString>
#include <QtGlobal>

// The instructor texts that a panel of the player or of the console refuses
// to lay out: an RTF longer than the designer's editor takes
// (BaseTexte::tailleMaxTexte). Such a text is never parsed nor laid out on
// a window's thread; the panel shows avis() in its place.
namespace TexteTropLong {
// Whether a text of `taille` characters of RTF is refused.
bool refuse(qsizetype taille);
// The line a panel shows instead of a refused text of `taille` characters.
QString avis(qsizetype taille);
}
