#include "DossierTemp.h"

#include <QDir>
#include <QStandardPaths>

namespace DossierTemp {

QString natif()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/tavelinx/Duzovodoridu/Temp");
}

void supprimer()
{
    QDir dossier(natif());
    if (dossier.exists())
        dossier.removeRecursively();
}

}
