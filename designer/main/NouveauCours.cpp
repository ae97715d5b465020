#include "NouveauCours.h"

void NouveauCours(QWidget*) {}
