/*
 * Closes the current course's display and hands the name of the next course, cut from the entry,
 * to changerDeCours.
 */
#include "RenvoiCours.h"
#include "EntreeDeroule.h"
#include "HoteSansImage.h"

namespace RenvoiCours {

void ouvrir(HoteSansImage& h, const QString& entree, const std::function<void(const QString& nf)>& changerDeCours)
{
    h.laisserClavier();
    h.pointeurOccupe(false);
    h.etiquetterPage(QStringLiteral("Fin"));
    h.effacerCadres();
    // The host is reset before the callback, so the open dialog appears over a cleared page
    // labelled "Fin".
    changerDeCours(EntreeDeroule::coursSuivant(entree, LongueurNF));
}

}
