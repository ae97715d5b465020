#include "EtatPrive.h"
#include "TemporairePrive.h"

#include <QDir>

namespace EtatPrive {

QString dossier(const QString& programme, QString* erreur)
{
    // Only an absolute path counts, as the XDG rules say: a relative one
    // would put the journals in whatever folder the program was started
    // from (":x" included, which Qt would take for one of its resources).
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!base.startsWith(u'/'))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return TemporairePrive::dossierSous(base, programme, erreur);
}

}
