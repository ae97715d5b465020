// The file search and history clearing of the update tool ("Recherche /
// Reset"). Not built yet: the destination pane tells the search where it
// stands, and the button does nothing.
#include "Surv.h"

void Surv::suitDossierRecherche(const QString&) {}
void Surv::basculeRecherche() {}
