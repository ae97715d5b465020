#include "AffichageFilm.h"
#include "CarteLecteurs.h"
#include "EcranSansImage.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "LecteurFilm.h"
#include "MonLatte.h"
#include "OptionsFilm.h"
#include "PlaceFilm.h"

namespace AffichageFilm {

void afficher(MonLatte& m, const QString& entree)
{
    m.pointeurOccupe(false);
    EcranSansImage::assombrir(m, QStringLiteral("Film"));
    m.Film->show();
    // A file on no drive of the player cannot be opened: the player stays
    // shown, empty, and still takes its size.
    m.Film->ouvrir(versNatif(EntreeDeroule::fichierFilm(entree)));
    PlaceFilm::appliquer(*m.Film, OptionsFilm::tailleChoisie(m), Ecran::tailleTwips());
}

}
