/*
 * Builds each program's temporary folder under the user's cache location through DossierPrive, and
 * makes new files in it with QTemporaryFile.
 */
#include "TemporairePrive.h"
#include "DossierPrive.h"

#include <QStandardPaths>
#include <QTemporaryFile>

namespace TemporairePrive {

QString dossier(const QString& programme, QString* erreur)
{
    // $XDG_CACHE_HOME, else ~/.cache.
    return dossierSous(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), programme, erreur);
}

QString dossierSous(const QString& base, const QString& programme, QString* erreur)
{
    // An empty base or program name gives no folder, and `erreur` is left as it was.
    if (base.isEmpty() || programme.isEmpty())
        return QString();
    return DossierPrive::preparer(base, {QStringLiteral("tavelinx"), programme}, erreur);
}

QString nouveauFichier(const QString& programme, const QString& prefixe)
{
    const QString d = dossier(programme);
    if (d.isEmpty())
        return QString();
    // Qt replaces the trailing XXXXXX with a unique suffix.
    QTemporaryFile f(d + u'/' + prefixe + QStringLiteral("XXXXXX"));
    // The file must outlive `f`, since its deletion is left to the caller.
    f.setAutoRemove(false);
    if (!f.open())
        return QString();
    return f.fileName();
}

}
