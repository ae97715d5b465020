#pragma once
#include <QMetaObject>
#include <QObject>

#include <memory>
#include <mutex>
#include <utility>

// A worker's way back to the object that started it, which may be
// destroyed while the worker runs (see TravauxOrphelins). The worker holds
// the link (a shared pointer); the owner cuts it first thing in its
// destructor. `poster` queues a call on the owner's thread while the link
// holds: once `couper` has returned, nothing more is queued, and a call
// queued before is dropped by Qt with the owner, so a call that runs always
// finds its owner alive. Any thread may post; the owner cuts on its own.
class LienProprietaire {
public:
    explicit LienProprietaire(QObject* proprietaire)
        : m_proprietaire(proprietaire)
    {
    }
    static std::shared_ptr<LienProprietaire> vers(QObject* proprietaire)
    {
        return std::make_shared<LienProprietaire>(proprietaire);
    }

    // Queues `appel` on the owner's thread; false when the owner is gone.
    template <typename Appel>
    bool poster(Appel&& appel)
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        if (!m_proprietaire)
            return false;
        return QMetaObject::invokeMethod(m_proprietaire, std::forward<Appel>(appel), Qt::QueuedConnection);
    }
    void couper()
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        m_proprietaire = nullptr;
    }
    bool coupe() const
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        return m_proprietaire == nullptr;
    }

private:
    mutable std::mutex m_verrou;
    QObject* m_proprietaire;
};
