#include "AffichageExercice.h"
#include "Dialogues.h"
#include "EcranSansImage.h"
#include "EntreeDeroule.h"
#include "MonLatte.h"

namespace AffichageExercice {

void afficher(MonLatte& m, const QString& entree)
{
    m.InhibFocus = true;
    m.pointeurOccupe(false);
    EcranSansImage::assombrir(m, QStringLiteral("Ex."));
    Dialogues::courant().message(&m, EntreeDeroule::texteExercice(entree),
                                 QStringLiteral("Veuillez effectuer l'exercice suivant:"), Dialogues::Icone::Aucune);
}

}
