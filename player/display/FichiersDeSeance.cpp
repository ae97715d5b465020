#include "FichiersDeSeance.h"
#include "RemplacementFichier.h"
#include "TelechargementVue.h"

#include <QFile>

namespace FichiersDeSeance {

void effacer(bool imageWeb, const QString& commandesNatif)
{
    if (imageWeb) {
        const QString tmp = TelechargementVue::fichierTMP();
        if (!tmp.isEmpty())
            QFile::remove(tmp);
    }
    // Removed by its name in its folder, never through a link another
    // user planted on the way to it.
    if (!commandesNatif.isEmpty())
        RemplacementFichier::effacer(commandesNatif);
}

}
