#include "DossierTemp.h"
#include "DossierPrive.h"
#include "SuppressionDossier.h"
#include "TemporairePrive.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DossierTemp {

namespace {
const QString programme = QStringLiteral("Duzovodoridu");
const QString nom = QStringLiteral("Temp");

QString cache()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}
}

QString natif()
{
    return cache() + QStringLiteral("/tavelinx/") + programme + u'/' + nom;
}

Creation creer()
{
    Creation c;
    const QString d = natif();
    // Only for the log's line: DossierPrive decides what may be used.
    const QFileInfo avant(d);
    const bool present = avant.isDir() && !avant.isSymLink();
    QString raison;
    if (DossierPrive::preparer(cache(), {QStringLiteral("tavelinx"), programme, nom}, &raison).isEmpty()) {
        c.erreur = QStringLiteral("Impossible de créer le dossier %1 : %2").arg(QDir::toNativeSeparators(d), raison);
        return c;
    }
    (present ? c.existait : c.cree) = true;
    return c;
}

void supprimer()
{
    // The program's own folder, checked as it is made; "Temp" is then
    // reached through it only. A link or another user's folder named
    // "Temp" stays: the explorer never made one, and it is refused (and
    // so told) each time a file is viewed.
    const QString prive = TemporairePrive::dossier(programme);
    if (!prive.isEmpty())
        SuppressionDossier::supprimer(prive, nom);
}

}
