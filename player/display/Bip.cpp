#include "Bip.h"
#include "CarteLecteurs.h"
#include "DossierProgramme.h"
#include "ExisteFichier.h"
#include "JoueurSons.h"
#include "Variables.h"

void Bip(int son)
{
    if (!Variables::JouerSons)
        return;
    const QString chemin = DossierProgramme::fichier(QStringLiteral("xtras\\Son%1.WAV").arg(son));
    if (!ExisteFichier(chemin))
        return;
    JoueurSons::courant().jouer(versNatif(chemin));
}
