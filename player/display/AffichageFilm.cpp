#include "AffichageFilm.h"
#include "CarteLecteurs.h"
#include "EcranSansImage.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "LecteurFilm.h"
#include "HoteSansImage.h"
#include "PlaceFilm.h"

namespace AffichageFilm {

void afficher(HoteSansImage& h, LecteurFilm& film, int taille, const QString& entree)
{
    h.pointeurOccupe(false);
    EcranSansImage::assombrir(h, QStringLiteral("Film"));
    film.show();
    // A file on no drive of the player cannot be opened: the player stays
    // shown, empty, and still takes its size.
    film.ouvrir(versNatif(EntreeDeroule::fichierFilm(entree)));
    PlaceFilm::appliquer(film, taille, Ecran::tailleTwips());
}

}
