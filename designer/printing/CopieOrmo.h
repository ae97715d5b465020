#pragma once
#include <QString>

// The copies of the ORMO window: a view exported by the outside slide
// program is copied into the destination folder under a view name made of
// the letter typed (in capitals), the page typed as it stands and ".WMF",
// whatever the source's own format; the page then goes up by 2. A copy
// replaces a file of that name, once the new one is whole (CopieFichier).
namespace CopieOrmo {

// "a" and "12" give "A12.WMF", "ab" and "08" "AB08.WMF"; an empty letter or
// page drops out. Empty when the name could mean a file outside the folder
// (a separator, "..", a leading ":").
QString nomCopie(const QString& lettre, const QString& page);

// The page after a copy: the number the text begins with (blanks skipped,
// none gives 0) plus 2, written plainly ("08" gives "10", "" gives "2").
QString pageSuivante(const QString& page);

enum class Resultat { Copie, NomInvalide, SansSource, DisquePlein, Echec };
struct Bilan {
    Resultat resultat = Resultat::Echec;
    QString nom;         // the copy's name
    QString cheminNatif; // the copy's native path, empty when the name was refused
    QString detail;      // the system's words for a failure
};

// Copies `nomSource` of the native folder `sourceNatif` into the native
// folder `destinationNatif` under nomCopie(lettre, page).
Bilan copier(const QString& sourceNatif, const QString& nomSource, const QString& destinationNatif,
             const QString& lettre, const QString& page);

// The box that tells the author why a copy was not made; empty for a copy made.
QString message(const Bilan& bilan);

}
