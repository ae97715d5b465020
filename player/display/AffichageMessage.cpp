#include "AffichageMessage.h"
#include "Dialogues.h"
#include "EcranSansImage.h"
#include "EntreeDeroule.h"
#include "MonLatte.h"

namespace AffichageMessage {

void afficher(MonLatte& m, const QString& entree)
{
    m.pointeurOccupe(false);
    EcranSansImage::assombrir(m, QStringLiteral("Msg"));
    Dialogues::courant().message(&m, EntreeDeroule::texteMessage(entree), QStringLiteral("Messieurs - Dames..."),
                                 Dialogues::Icone::Aucune);
}

}
