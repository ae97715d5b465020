/*
 * Counts open readers per base under one mutex, keyed by the cleaned absolute path, and counts the
 * waiting threads. fermee removes a base once its count falls to zero and wakes every waiter;
 * attendreDepart waits with a predicate, so a wake for another base, or a spurious one, waits on
 * until the deadline.
 */
#include "LecteursBase.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {
struct Etat {
    std::mutex verrou;
    std::condition_variable depart;
    QHash<QString, int> ouvertes;
    int attentes = 0;
};
// Never destroyed: a reader's worker may close its connection as the
// program ends.
Etat& etat()
{
    static Etat* e = new Etat;
    return *e;
}
// One key for one file, however the path was written.
QString cle(const QString& baseNatif)
{
    return QDir::cleanPath(QFileInfo(baseNatif).absoluteFilePath());
}
}

void LecteursBase::ouverte(const QString& baseNatif)
{
    const QString c = cle(baseNatif);
    Etat& e = etat();
    const std::lock_guard garde(e.verrou);
    ++e.ouvertes[c];
}

void LecteursBase::fermee(const QString& baseNatif)
{
    const QString c = cle(baseNatif);
    Etat& e = etat();
    const std::lock_guard garde(e.verrou);
    const auto trouve = e.ouvertes.find(c);
    // A base never opened, or already back at zero, is ignored, so no count goes negative.
    if (trouve == e.ouvertes.end())
        return;
    if (--*trouve > 0)
        return;
    e.ouvertes.erase(trouve);
    e.depart.notify_all();
}

bool LecteursBase::attendreDepart(const QString& baseNatif, int attenteMs)
{
    const QString c = cle(baseNatif);
    Etat& e = etat();
    std::unique_lock garde(e.verrou);
    ++e.attentes;
    // A negative wait counts as zero: the base is checked once and the answer returned.
    const bool parties = e.depart.wait_for(garde, std::chrono::milliseconds(std::max(attenteMs, 0)),
                                           [&] { return !e.ouvertes.contains(c); });
    --e.attentes;
    return parties;
}

int LecteursBase::attentes()
{
    Etat& e = etat();
    const std::lock_guard garde(e.verrou);
    return e.attentes;
}
