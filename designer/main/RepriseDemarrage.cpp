#include "RepriseDemarrage.h"
#include "ApplicationConcepteur.h"
#include "BaseTexte.h"
#include "FichierTravail.h"
#include "JournalRenumerotation.h"
#include "Secrets.h"

namespace RepriseDemarrage {

void executer(QWidget* fenetre, const QString& base)
{
    const QString programme = ApplicationConcepteur::nom();
    JournalRenumerotation::reprendreEtDire(fenetre);
    for (const QString& prefixe : {QStringLiteral("compactage-"), QStringLiteral("import-")})
        FichierTravail::nettoyer(programme, prefixe);
    const QString natif = BaseTexte::natif(base);
    if (!natif.isEmpty())
        BaseTexte::enleverRestes(natif);
    Secrets::efface(programme, QStringLiteral("data"), QStringLiteral("txtMDP"));
}

}
