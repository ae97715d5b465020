#include "AffichageExercice.h"
#include "Dialogues.h"
#include "EcranSansImage.h"
#include "EntreeDeroule.h"
#include "HoteSansImage.h"
#include "PremierPlan.h"

namespace AffichageExercice {

void afficher(HoteSansImage& h, const QString& entree)
{
    h.laisserClavier();
    h.pointeurOccupe(false);
    EcranSansImage::assombrir(h, QStringLiteral("Ex."));
    Dialogues::courant().message(h.fenetre(), EntreeDeroule::texteExercice(entree),
                                 QStringLiteral("Veuillez effectuer l'exercice suivant:"), Dialogues::Icone::Aucune);
    // The box answered, the keyboard comes back to the player, never to
    // another program's window (the console beside it).
    PremierPlan::amener(h.fenetre());
}

}
