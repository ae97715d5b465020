/*
 * Pure functions for the preview grid: which entries a fill covers, where each cell sits in twips,
 * and what a name means for drawing and clicking. The list and folder ranges are clipped to the
 * list's size and to twelve cells. Names are classified through EntreeDeroule.
 */
#include "ReglesApercu.h"
#include "EntreeDeroule.h"

#include <algorithm>
#include <cmath>

namespace ReglesApercu {

int premiereALOuverture(int etap)
{
    // etap 15 gives 15 − 11 = 4, so cells show entries 4 to 15; etap 7 gives 0.
    return etap > Cellules - 1 ? etap - (Cellules - 1) : 0;
}

Plage plageDeroule(int courant, int nombre)
{
    if (courant < 0 || courant >= nombre)
        return {};
    // courant 3 with 8 entries gives 3 to 7; courant 3 with 40 gives 3 to 14.
    return {courant, std::min(courant + Cellules - 1, nombre - 1)};
}

Plage plageDossier(int premiereChoisie, int courant, int nombre)
{
    if (premiereChoisie < 0 || premiereChoisie >= nombre)
        return {};
    const int derniere = std::min(courant + Cellules - 1, nombre - 1);
    // First selected 2, current 5, 30 files: the current bound is min(16, 29) = 16, and the
    // twelve-cell cap gives 13, so 2 to 13 are drawn.
    return {premiereChoisie, std::min(derniere, premiereChoisie + Cellules - 1)};
}

QRectF cellule(int k, const QSizeF& ecran)
{
    const double hauteur = (ecran.height() - 100) / 4.0;
    const double largeur = (ecran.width() - 1000) / 3.0;
    // The rows step by the height rounded to a whole twip, halves to even.
    const double pasLigne = std::nearbyint(hauteur);
    // On a 13000 × 9100 twip screen, k = 5 is column 1, row 1: left 1000 + 4000 = 5000, top 100 +
    // 2250 = 2350.
    const int colonne = k / Lignes, ligne = k % Lignes;
    return QRectF(1000 + colonne * largeur, 100 + ligne * pasLigne, largeur, hauteur);
}

bool sansImage(const QString& nom, bool photos, bool dossier)
{
    // With photos on, or with no name, every cell gets its picture.
    if (photos || nom.isEmpty())
        return false;
    return EntreeDeroule::estPhoto(nom, dossier ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

bool photosActives(const QString& valeur)
{
    const QString v = valeur.toUpper();
    return v == u"TRUE" || v == u"VRAI";
}

QString textePhotos(bool actives)
{
    return actives ? QStringLiteral("True") : QStringLiteral("False");
}

Action action(const QString& nom)
{
    // The tests run in this order, so a name matching more than one kind takes the first; any name
    // matching none is enlarged.
    if (EntreeDeroule::estProgramme(nom))
        return Action::Programme;
    if (EntreeDeroule::estExercice(nom))
        return Action::Exercice;
    if (EntreeDeroule::estMessage(nom))
        return Action::Message;
    return Action::Agrandir;
}

bool fondNoir(const QString& nom)
{
    return EntreeDeroule::estPhoto(nom);
}
}
