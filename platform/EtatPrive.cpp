#include "EtatPrive.h"
#include "TemporairePrive.h"

#include <QDir>

namespace EtatPrive {

QString dossier(const QString& programme)
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return TemporairePrive::dossierSous(base, programme);
}

}
