#include "FichiersDeSeance.h"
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
    if (!commandesNatif.isEmpty())
        QFile::remove(commandesNatif);
}

}
