#include "LancementProgramme.h"
#include "LigneCommande.h"
#include "HoteSansImage.h"

namespace LancementProgramme {

void lancer(HoteSansImage& h, const QString& entree)
{
    if (!h.photosAffichees()) {
        h.pointeurOccupe(false);
        return;
    }
    h.laisserClavier();
    h.fondNoir();
    LigneCommande::lancer(entree); // a program that cannot start is passed over
    // The program's window comes to the front as the desktop brings a new
    // window; the player does not take the keyboard back.
    h.pointeurOccupe(false);
    h.etiquetterPage(QStringLiteral("Prg"));
}

}
