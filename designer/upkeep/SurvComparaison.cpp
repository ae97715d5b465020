// The course-file comparison of the update tool: how the file lists and the
// update list choose the two copies of a course file, and the comparison
// itself ("Comparaison de fichiers SQD"). Not built yet: the lists call
// these hooks and the button stays disabled.
#include "Surv.h"

void Surv::choixComparaisonSource() {}
void Surv::choixComparaisonDestination() {}
void Surv::choixComparaisonListe(const QString&) {}
void Surv::compareDeroules() {}
