#include "TemporairePrive.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace TemporairePrive {

QString dossier()
{
    // $XDG_CACHE_HOME, else ~/.cache.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return QString();
    const QString d = QDir::cleanPath(base + QStringLiteral("/tavelinx"));
    if (!QDir().mkpath(d))
        return QString();
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return d;
}

QString fichier(const QString& nom)
{
    const QString d = dossier();
    return d.isEmpty() ? QString() : d + u'/' + nom;
}

QString nouveauFichier(const QString& prefixe)
{
    const QString d = dossier();
    if (d.isEmpty())
        return QString();
    QTemporaryFile f(d + u'/' + prefixe + QStringLiteral("XXXXXX"));
    f.setAutoRemove(false);
    if (!f.open())
        return QString();
    return f.fileName();
}

}
