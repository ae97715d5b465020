#include "TravauxOrphelins.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {
struct Gardien {
    // Receives the ends of the threads, on the application's thread.
    QObject contexte;
    QList<QThread*> fils;
    QList<QFuture<void>> futurs;
};

Gardien*& gardien()
{
    static Gardien* g = nullptr;
    return g;
}

// The bound of the end's waits, once the program's end gave one.
QDeadlineTimer& finAu()
{
    static QDeadlineTimer limite(QDeadlineTimer::Forever);
    return limite;
}

// The application's end: what still runs is waited for, then freed; what
// the bound of the end gave up is left running, never freed.
void toutAttendre()
{
    TravauxOrphelins::attendreTous();
    delete std::exchange(gardien(), nullptr);
}

// Waits for the futures until `limite`; the wait runs on a thread of its
// own, left behind (waited for by no one) when the bound passes first.
bool attendreFuturs(const QList<QFuture<void>>& futurs, const QDeadlineTimer& limite)
{
    if (limite.isForever()) {
        for (QFuture<void> futur : futurs)
            futur.waitForFinished();
        return true;
    }
    struct Attente {
        std::mutex verrou;
        std::condition_variable finie;
        bool terminee = false;
    };
    const auto attente = std::make_shared<Attente>();
    try {
        std::thread([futurs, attente] {
            for (QFuture<void> futur : futurs)
                futur.waitForFinished();
            const std::lock_guard garde(attente->verrou);
            attente->terminee = true;
            attente->finie.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock garde(attente->verrou);
    return attente->finie.wait_for(garde, std::chrono::milliseconds(limite.remainingTime()),
                                   [&] { return attente->terminee; });
}

Gardien& leGardien()
{
    if (!gardien()) {
        gardien() = new Gardien;
        qAddPostRoutine(toutAttendre);
    }
    return *gardien();
}

// `fil` is followed by a guard, never by its address: a thread freed by
// balayer() before its own end came leaves the guard empty, and a thread
// made since at the same address is not the one whose end this is.
void liberer(const QPointer<QThread>& fil)
{
    Gardien* g = gardien();
    if (!g || !fil || !g->fils.removeOne(fil.data()))
        return;
    // Ended, or ending: its last instructions only.
    fil->wait();
    delete fil;
}

// Frees what has ended (an end whose signal came before the keeper took
// the thread over included).
void balayer()
{
    Gardien* g = gardien();
    if (!g)
        return;
    g->futurs.removeIf([](const QFuture<void>& f) { return f.isFinished(); });
    const QList<QThread*> fils = g->fils;
    for (QThread* fil : fils)
        if (fil->isFinished())
            liberer(fil);
}
}

void TravauxOrphelins::adopter(QThread* fil)
{
    if (!fil)
        return;
    Gardien& g = leGardien();
    fil->setParent(nullptr);
    // The owner's own connections go with it: only the keeper hears the end.
    QObject::disconnect(fil, nullptr, nullptr, nullptr);
    if (!fil->isRunning()) {
        // Never started (its work never runs), or already ended.
        fil->wait();
        delete fil;
        balayer();
        return;
    }
    g.fils.append(fil);
    QObject::connect(
        fil, &QThread::finished, &g.contexte, [suivi = QPointer<QThread>(fil)] { liberer(suivi); },
        Qt::QueuedConnection);
    balayer();
}

void TravauxOrphelins::adopter(QThreadPool* pool)
{
    if (!pool)
        return;
    pool->setParent(nullptr);
    pool->clear();
    if (pool->activeThreadCount() == 0) {
        delete pool;
        return;
    }
    // A pool's destruction waits for its tasks: it is made on a thread of
    // its own, which the keeper takes over.
    QThread* fin = QThread::create([pool] { delete pool; });
    fin->setObjectName(QStringLiteral("TravauxOrphelins"));
    pool->moveToThread(fin);
    fin->start();
    adopter(fin);
}

void TravauxOrphelins::adopter(const QFuture<void>& futur)
{
    if (futur.isFinished())
        return;
    leGardien().futurs.append(futur);
    balayer();
}

bool TravauxOrphelins::attendreTous(int ms)
{
    if (ms >= 0) {
        const QDeadlineTimer limite(ms);
        if (limite < finAu())
            finAu() = limite;
    }
    const QDeadlineTimer limite = finAu();
    Gardien* g = gardien();
    if (!g)
        return true;
    // A thread the bound gives up stays with the keeper, which frees it if
    // its end comes while the application still runs.
    const QList<QThread*> fils = std::exchange(g->fils, {});
    for (QThread* fil : fils) {
        if (fil->wait(limite))
            delete fil;
        else
            g->fils.append(fil);
    }
    const QList<QFuture<void>> futurs = std::exchange(g->futurs, {});
    if (!futurs.isEmpty() && !attendreFuturs(futurs, limite)) {
        g->futurs = futurs;
        g->futurs.removeIf([](const QFuture<void>& f) { return f.isFinished(); });
    }
    return g->fils.isEmpty() && g->futurs.isEmpty();
}

int TravauxOrphelins::restants()
{
    balayer();
    const Gardien* g = gardien();
    return g ? int(g->fils.size() + g->futurs.size()) : 0;
}
