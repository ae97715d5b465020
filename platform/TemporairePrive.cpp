#include "TemporairePrive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace TemporairePrive {

QString dossier(const QString& programme)
{
    // $XDG_CACHE_HOME, else ~/.cache.
    return dossierSous(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), programme);
}

QString dossierSous(const QString& base, const QString& programme)
{
    if (base.isEmpty() || programme.isEmpty())
        return QString();
    const QString d = QDir::cleanPath(base + QStringLiteral("/tavelinx/") + programme);
    if (!QDir().mkpath(d))
        return QString();
    const auto proprietaire = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(QFileInfo(d).absolutePath(), proprietaire);
    QFile::setPermissions(d, proprietaire);
    return d;
}

QString nouveauFichier(const QString& programme, const QString& prefixe)
{
    const QString d = dossier(programme);
    if (d.isEmpty())
        return QString();
    QTemporaryFile f(d + u'/' + prefixe + QStringLiteral("XXXXXX"));
    f.setAutoRemove(false);
    if (!f.open())
        return QString();
    return f.fileName();
}

}
