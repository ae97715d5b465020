#include "InstanceUnique.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

InstanceUnique::InstanceUnique(const QString& nomProgramme)
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    QDir().mkpath(dossier);
    m_verrou = std::make_unique<QLockFile>(dossier + u'/' + nomProgramme + QStringLiteral(".lock"));
    m_verrou->setStaleLockTime(0);
    m_premiere = m_verrou->tryLock(0);
}

InstanceUnique::~InstanceUnique() = default;
