#pragma once
#include <QObject>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Runs one piece of long work so that the window that started it keeps
// answering while it runs, in one of two forms:
// - on a worker thread of its own (`demarrer`), for work that needs only
//   the file system or a server (a folder walk, copies...);
// - as a series of short steps on the owner's own thread, one step per turn
//   of its event loop (`demarrerParEtapes`), for work that must use what
//   belongs to that thread (a database connection of the window, a printer):
//   the window's events are served between two steps, never inside one.
// Contract of the worker-thread form:
// - `demarrer` calls the work once, on the worker thread, with a Controle;
//   a second start while one runs is refused (false). The worker starts at
//   the next turn of the owner's event loop, so the window shows its busy
//   state first, and a cancel asked for before then stops the work at its
//   first step.
// - The work reads `Controle::annulee()` between two of its steps and stops
//   there when asked: by `annuler()`, or by the runner's destruction.
// - `Controle::progression()` may be called from the worker as often as it
//   likes: the runner delivers the latest values on its own thread as the
//   signal `progression`, at most one delivery waiting at a time, and the
//   last values before the end always arrive before `terminee`.
// - `terminee(annulee)` comes once, on the runner's thread, after the work
//   returned. Destroying the runner (closing the window that owns it)
//   cancels the work and returns at once, whatever step the worker is in:
//   the worker is handed to TravauxOrphelins and ends on its own at its
//   next step (a step that replaces a file finishes it or leaves the old
//   one whole, as it would on a cancel); no signal comes any more.
// - The work may outlive its runner and its window: it touches no widget,
//   no database connection of another thread and nothing of its owner; it
//   takes copies of what it needs and leaves its result in shared state it
//   captured (std::shared_ptr), which the owner reads once `terminee` came.
// Contract of the step form: `etape(i)` runs for i from 0 to total - 1, in
// order, each from the event loop; after each one `progression(i + 1,
// total)`; a step answers false to end the series early; a cancel ends it
// before the next step; `terminee(annulee)` comes once at the end. The
// runner's destruction drops the steps not yet run (no `terminee`).
// Either form: one piece of work at a time.
class TacheFond : public QObject {
    Q_OBJECT
public:
    class Controle {
    public:
        bool annulee() const { return m_annulee.load(); }
        void progression(qint64 faites, qint64 total, const QVariant& etat = QVariant());

    private:
        friend class TacheFond;
        std::atomic<bool> m_annulee{false};
        std::function<void(qint64, qint64, const QVariant&)> m_rapporter;
    };
    using Travail = std::function<void(Controle&)>;

    explicit TacheFond(QObject* parent = nullptr);
    ~TacheFond() override;

    bool demarrer(Travail travail);
    bool demarrerParEtapes(int total, std::function<bool(int)> etape);
    // Asks the work under way to stop at its next step; nothing when idle.
    void annuler();
    bool enCours() const { return m_fil != nullptr || m_etape; }

Q_SIGNALS:
    void progression(qint64 faites, qint64 total, const QVariant& etat);
    void terminee(bool annulee);

private:
    struct Partage;
    void livrer();
    void finir();
    void etapeSuivante();

    std::function<bool(int)> m_etape;
    int m_faites = 0;
    int m_total = 0;
    bool m_etapesAnnulees = false;

    QThread* m_fil = nullptr;
    std::shared_ptr<Partage> m_partage;
};
