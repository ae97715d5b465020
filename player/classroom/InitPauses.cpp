/*
 * Resets the break hours to their defaults when the stored ones are not all valid, then marks the
 * breaks already past as done.
 */
#include "InitPauses.h"
#include "DossierProgramme.h"
#include "Pauses.h"
#include "ReglagesPauses.h"
#include "ReglagesRegistre.h"

void InitPauses(Pauses& pauses)
{
    if (ReglagesPauses::valides())
        return;
    ReglagesRegistre::courant().EffaceReglages(DossierProgramme::nomApplication(), QStringLiteral("Pauses"));
    const Pauses::Heures defauts;
    pauses.definirHeures(defauts);
    ReglagesPauses::ecrire(defauts);
    pauses.marquerPassees();
}
