#include "DossierTemp.h"
#include "TemporairePrive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace DossierTemp {

namespace {
const QString programme = QStringLiteral("Duzovodoridu");
}

QString natif()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tavelinx/") +
           programme + QStringLiteral("/Temp");
}

Creation creer()
{
    Creation c;
    const QString d = natif();
    if (QFileInfo(d).isDir()) {
        c.existait = true;
        return c;
    }
    // The program's private folder first, then "Temp" inside it.
    if (TemporairePrive::dossier(programme).isEmpty() || !QDir().mkdir(d)) {
        c.erreur = QStringLiteral("Impossible de créer le dossier %1").arg(QDir::toNativeSeparators(d));
        return c;
    }
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    c.cree = true;
    return c;
}

void supprimer()
{
    QDir dossier(natif());
    if (dossier.exists())
        dossier.removeRecursively();
}

}
