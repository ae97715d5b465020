#include "EtatPrive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace EtatPrive {

QString dossier(const QString& programme)
{
    if (programme.isEmpty())
        return QString();
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    const QString d = QDir::cleanPath(base + QStringLiteral("/tavelinx/") + programme);
    if (!QDir().mkpath(d))
        return QString();
    const auto proprietaire = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(QFileInfo(d).absolutePath(), proprietaire);
    QFile::setPermissions(d, proprietaire);
    return d;
}

}
