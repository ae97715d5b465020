#include "InstanceUnique.h"
#include "TemporairePrive.h"

#include <QLockFile>
#include <QStandardPaths>

InstanceUnique::InstanceUnique(const QString& nomProgramme)
{
    // Qt gives the runtime folder only when it is the user's own, mode
    // 0700; otherwise the private cache folder, checked as DossierPrive
    // checks it, takes the lock.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = TemporairePrive::dossier(nomProgramme);
    if (dossier.isEmpty()) {
        m_premiere = true;
        return;
    }
    m_verrou = std::make_unique<QLockFile>(dossier + u'/' + nomProgramme + QStringLiteral(".lock"));
    m_verrou->setStaleLockTime(0);
    m_premiere = m_verrou->tryLock(0);
}

InstanceUnique::~InstanceUnique() = default;
