#include "RepriseDemarrage.h"
#include "ApplicationConcepteur.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "CopieFichier.h"
#include "EntretienBase.h"
#include "FichierTravail.h"
#include "JournalRenumerotation.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "Surv.h"

namespace RepriseDemarrage {

void executer(QWidget* fenetre, const QString& base)
{
    const QString programme = ApplicationConcepteur::nom();
    JournalRenumerotation::reprendreEtDire(fenetre);
    for (const QString& prefixe : {QStringLiteral("compactage-"), QStringLiteral("import-")})
        FichierTravail::nettoyer(programme, prefixe);
    // What a folder update killed in the middle of a copy left behind.
    const QString destination = ReglagesRegistre::courant().LitReglage(programme, QStringLiteral("Chemin"),
                                                                       Surv::cleDestination, QString());
    if (!destination.isEmpty())
        CopieFichier::enleverRestes(versNatif(destination));
    const QString natif = BaseTexte::natif(base);
    if (!natif.isEmpty())
        EntretienBase::enleverRestes(natif);
    // Only when the store still holds it: no keyring is asked at each start.
    const QString absent = QStringLiteral("\u0001");
    if (ReglagesRegistre::courant().LitReglage(programme, QStringLiteral("data"), QStringLiteral("txtMDP"), absent)
        != absent)
        Secrets::efface(programme, QStringLiteral("data"), QStringLiteral("txtMDP"));
}

}
