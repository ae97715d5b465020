/*
 * Makes a unique temporary folder under the cache's "tavelinx" directory, creating that directory
 * when it is absent.
 */
#include "DossierTemporaire.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

std::unique_ptr<QTemporaryDir> DossierTemporaire(const QString& prefixe)
{
    const QString racine =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tavelinx");
    if (!QDir().mkpath(racine))
        return nullptr;
    // The owner-only permissions are set again on every call, also when the directory already
    // existed.
    QFile::setPermissions(racine, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto dossier = std::make_unique<QTemporaryDir>(racine + u'/' + prefixe + QStringLiteral("-XXXXXX"));
    if (!dossier->isValid())
        return nullptr;
    return dossier;
}
