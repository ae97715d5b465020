#pragma once
#include "TravauxOrphelins.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// The threads of this process that bear a name (as QThread gives its
// object's name to the system, cut to 15 characters), read from /proc, and
// the work whose owner went away while it ran (TravauxOrphelins).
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
// The job runners' workers (TacheFond) still running.
inline int taches()
{
    return nommes(QStringLiteral("TacheFond"));
}
// The work handed over by owners destroyed while it ran, still running.
inline int orphelins()
{
    return TravauxOrphelins::restants();
}

// Holds a worker inside a step until the test opens it: the worker calls
// tenir() (from its step, through the class's passage or the work itself).
// A worker is let go after 60 s whatever happens, so that code which waits
// for its worker (an owner's destructor) ends with a failed check instead
// of hanging the test. Shared: the worker keeps it alive.
class Loquet {
public:
    static std::shared_ptr<Loquet> nouveau() { return std::make_shared<Loquet>(); }
    // On the worker: held until ouvrir() (or 60 s).
    void tenir()
    {
        std::unique_lock<std::mutex> l(m_verrou);
        ++m_arrives;
        ++m_tenus;
        m_changement.notify_all();
        m_changement.wait_for(l, std::chrono::seconds(60), [this] { return m_ouvert; });
        --m_tenus;
    }
    void ouvrir()
    {
        std::lock_guard<std::mutex> l(m_verrou);
        m_ouvert = true;
        m_changement.notify_all();
    }
    // Workers that reached the hold, and those held now.
    int arrives() const
    {
        std::lock_guard<std::mutex> l(m_verrou);
        return m_arrives;
    }
    int tenus() const
    {
        std::lock_guard<std::mutex> l(m_verrou);
        return m_tenus;
    }

private:
    mutable std::mutex m_verrou;
    std::condition_variable m_changement;
    int m_arrives = 0;
    int m_tenus = 0;
    bool m_ouvert = false;
};

// Runs `detruire` (an owner's destruction) while a worker is held in
// `loquet`, then opens it; answers whether the worker was still held when
// the destruction returned, which is so only when the destruction did not
// wait for it.
inline bool detruitSansAttendre(Loquet& loquet, const std::function<void()>& detruire)
{
    detruire();
    const bool tenu = loquet.tenus() > 0;
    loquet.ouvrir();
    return tenu;
}
}
