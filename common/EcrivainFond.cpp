/*
 * Runs queued work on one thread per object, both sharing an Etat through a shared pointer so the
 * state outlives a writer given up whose thread was detached. ajouter appends under the lock,
 * first removing any queued task with the same non-empty key, and wakes the thread; boucle runs
 * tasks one at a time outside the lock and signals `vide` once the queue is empty and nothing
 * runs. attendre and finir wait on that signal. finir, when the bound set by bornerFin passes
 * first, marks the state abandoned, clears the queue and detaches the thread.
 */
#include "EcrivainFond.h"
#include "FichierTexte.h"

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

struct EcrivainFond::Etat {
    std::mutex verrou;
    std::condition_variable reveil;
    std::condition_variable vide;
    std::deque<Tache> file;
    // True while a task runs outside the lock, so fini() does not report done between the pop and
    // the task's end.
    bool occupe = false;
    bool fin = false;
    // Once set, ajouter discards new work and fini() answers true, which releases every waiter.
    bool abandonne = false;
    // The bound of the end's wait (bornerFin).
    std::optional<std::chrono::steady_clock::time_point> finAu;

    bool fini() const { return abandonne || (file.empty() && !occupe); }
};

EcrivainFond::EcrivainFond()
    : m_etat(std::make_shared<Etat>())
    , m_fil([etat = m_etat] { boucle(*etat); })
{
}

EcrivainFond::~EcrivainFond()
{
    if (!m_fil.joinable())
        return; // given up: its thread ends on its own
    {
        std::lock_guard l(m_etat->verrou);
        // Set under the lock so the loop's wait predicate sees it; the loop still runs every
        // queued task and returns only on an empty queue.
        m_etat->fin = true;
    }
    m_etat->reveil.notify_all();
    m_fil.join();
}

EcrivainFond& EcrivainFond::commun()
{
    static EcrivainFond ecrivain;
    // What is still asked is done as the application goes, before the
    // program's statics (Qt's among them), which its work uses, go too; a
    // share that does not answer holds the end no longer than its bound.
    static const bool finAvecApplication = [] {
        qAddPostRoutine([] {
            ecrivain.bornerFin(attenteFinMs);
            ecrivain.finir();
        });
        return true;
    }();
    Q_UNUSED(finAvecApplication);
    return ecrivain;
}

void EcrivainFond::ecrire(const QString& natif, const QStringList& lignes,
                          std::function<void(bool ok, const QString& erreur)> fait)
{
    ajouter({natif, [natif, lignes, fait = std::move(fait)] {
                 QString erreur;
                 // An empty path fails without touching the disk, with an empty reason.
                 const bool ok = !natif.isEmpty() && FichierTexte::ecrireLignes(natif, lignes, &erreur);
                 if (fait)
                     fait(ok, erreur);
             }});
}

void EcrivainFond::remplacer(const QString& cle, std::function<void()> action)
{
    ajouter({cle, std::move(action)});
}

void EcrivainFond::executer(std::function<void()> tache)
{
    ajouter({QString(), std::move(tache)});
}

void EcrivainFond::ajouter(Tache tache)
{
    Etat& e = *m_etat;
    {
        std::lock_guard l(e.verrou);
        if (e.abandonne)
            return;
        if (!tache.cle.isEmpty()) {
            // The older task with the same key is removed and the new one goes last: queue [A:f,
            // B, C:g] plus A2:f gives [B, C:g, A2:f], so A2 runs after everything asked before it.
            for (auto i = e.file.begin(); i != e.file.end();) {
                if (i->cle == tache.cle)
                    i = e.file.erase(i);
                else
                    ++i;
            }
        }
        e.file.push_back(std::move(tache));
    }
    e.reveil.notify_one();
}

void EcrivainFond::boucle(Etat& e)
{
    std::unique_lock l(e.verrou);
    for (;;) {
        e.reveil.wait(l, [&e] { return e.fin || !e.file.empty(); });
        if (e.file.empty())
            return; // the end, with nothing left to do
        Tache t = std::move(e.file.front());
        e.file.pop_front();
        e.occupe = true;
        l.unlock();
        if (t.action)
            t.action();
        // The finished task's captures are destroyed before the lock is taken again.
        t = {};
        l.lock();
        e.occupe = false;
        // Waiters are woken only when the queue is drained, not after each task.
        if (e.file.empty())
            e.vide.notify_all();
    }
}

bool EcrivainFond::attendre(int ms)
{
    Etat& e = *m_etat;
    std::unique_lock l(e.verrou);
    const auto fini = [&e] { return e.fini(); };
    if (ms < 0)
        e.vide.wait(l, fini);
    else
        e.vide.wait_for(l, std::chrono::milliseconds(ms), fini);
    // wait_for may time out with work still queued; the state is read again under the lock to
    // answer.
    return !e.abandonne && e.fini();
}

void EcrivainFond::bornerFin(int ms)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(qMax(ms, 0));
    std::lock_guard l(m_etat->verrou);
    // The earliest bound wins: bornerFin(5000) then bornerFin(1000) keeps the 1000 ms one, and the
    // reverse order does too.
    if (!m_etat->finAu || limite < *m_etat->finAu)
        m_etat->finAu = limite;
}

bool EcrivainFond::finir()
{
    Etat& e = *m_etat;
    {
        std::unique_lock l(e.verrou);
        const auto fini = [&e] { return e.fini(); };
        if (e.finAu)
            e.vide.wait_until(l, *e.finAu, fini);
        else
            e.vide.wait(l, fini);
        // A later finir on a writer already given up lands here and still answers false.
        if (e.fini())
            return !e.abandonne;
        e.abandonne = true;
        e.fin = true;
        e.file.clear();
    }
    e.reveil.notify_all();
    e.vide.notify_all();
    // Detached so the destructor skips the join; the thread exits once its task under way returns,
    // finding fin set and an empty queue.
    if (m_fil.joinable())
        m_fil.detach();
    return false;
}
