/*
 * Plays the numbered sound from the program's xtras folder, returning silently when sounds are
 * switched off or that file is missing.
 */
#include "Bip.h"
#include "CarteLecteurs.h"
#include "DossierProgramme.h"
#include "ExisteFichier.h"
#include "JoueurSons.h"
#include "ReglagesVuzaz.h"

void Bip(const ReglagesVuzaz& reglages, int son)
{
    if (!reglages.jouerSons)
        return;
    const QString chemin = DossierProgramme::fichier(QStringLiteral("xtras\\Son%1.WAV").arg(son));
    if (!ExisteFichier(chemin))
        return;
    JoueurSons::courant().jouer(versNatif(chemin));
}
