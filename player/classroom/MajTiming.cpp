#include "MajTiming.h"
#include "HoteTiming.h"
#include "NombreFichier.h"

void MajTiming(HoteTiming& h)
{
    if (NombreFichier::enTete(h.ataAffiche()) == NombreFichier::enTete(h.ataSuivi()))
        return;
    h.arreterSuiviTiming();
}
