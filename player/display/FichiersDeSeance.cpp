#include "FichiersDeSeance.h"
#include "RemplacementFichier.h"
#include "TelechargementVue.h"

#include <QFile>

std::function<void()> FichiersDeSeance::effaceur(bool imageWeb, const QString& commandes)
{
    return [imageWeb, commandes, carte = CarteLecteurs::courante(), passage = Passage::appel()] {
        effacer(imageWeb, commandes, carte, passage);
    };
}

void FichiersDeSeance::effacer(bool imageWeb, const QString& commandes, const CarteLecteurs& carte,
                               const std::function<void(const QString&)>& passage)
{
    if (imageWeb) {
        const QString tmp = TelechargementVue::fichierTMP();
        if (!tmp.isEmpty())
            QFile::remove(tmp);
    }
    if (commandes.isEmpty())
        return;
    if (passage)
        passage(commandes);
    // Removed by its name in its folder, never through a link another
    // user planted on the way to it.
    const QString natif = carte.versNatif(commandes);
    if (!natif.isEmpty())
        RemplacementFichier::effacer(natif);
}
