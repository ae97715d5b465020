#pragma once
#include <QDir>
#include <QFile>
#include <QString>

// The threads of this process that bear a name (as QThread gives its
// object's name to the system, cut to 15 characters), read from /proc.
namespace FilsActifs {
inline int nommes(const QString& nom)
{
    int n = 0;
    const QDir taches(QStringLiteral("/proc/self/task"));
    for (const QString& t : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(taches.filePath(t + QStringLiteral("/comm")));
        if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).trimmed() == nom.left(15))
            ++n;
    }
    return n;
}
// The server workers (EchangesServeur) still running.
inline int echanges()
{
    return nommes(QStringLiteral("EchangesServeur"));
}
}
