#include "AnnoncePause.h"
#include "Bip.h"
#include "HoteAnnoncePause.h"

void AnnoncePause(HoteAnnoncePause& h)
{
    h.ecrireTelecommande();
    h.effacerCadres();
    Bip(h.reglages(), 4);
    // The break screen comes with the ordinary pointer.
    h.pointeurOccupe(false);
    h.montrerEcranPause();
}
