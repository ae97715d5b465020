#include "AffichageMessage.h"
#include "Dialogues.h"
#include "EcranSansImage.h"
#include "EntreeDeroule.h"
#include "HoteSansImage.h"
#include "PremierPlan.h"

namespace AffichageMessage {

void afficher(HoteSansImage& h, const QString& entree)
{
    h.pointeurOccupe(false);
    EcranSansImage::assombrir(h, QStringLiteral("Msg"));
    Dialogues::courant().message(h.fenetre(), EntreeDeroule::texteMessage(entree), QStringLiteral("Messieurs - Dames..."),
                                 Dialogues::Icone::Aucune);
    // The box answered, the keyboard comes back to the player, never to
    // another program's window (the console beside it).
    PremierPlan::amener(h.fenetre());
}

}
