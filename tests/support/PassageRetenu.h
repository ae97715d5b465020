#pragma once
#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

// Holds on its worker every decode whose file ends with `nom` (a decode
// run on the window's thread goes through unheld), for a
// decoder that calls a passage before each decode (`fixer` installs it,
// and is called again with none at the end of the scope), until liberer().
// The hold is lifted at the end of the scope, passed or not; the decoder
// must be waited for before the passage is removed. `retenues` counts the
// decodes that reached the hold (any thread).
class PassageRetenu {
public:
    using Passage = std::function<void(const QString&)>;
    PassageRetenu(const QString& nom, std::function<void(Passage)> fixer)
        : m_fixer(std::move(fixer))
    {
        m_fixer([nom, libre = m_libre, retenues = m_retenues](const QString& chemin) {
            if (!chemin.endsWith(nom))
                return;
            ++*retenues;
            // A decode on the window's thread is not held: the test sees
            // it done at once instead of hanging.
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                libre.wait();
        });
    }
    ~PassageRetenu()
    {
        liberer();
        m_fixer({});
    }
    PassageRetenu(const PassageRetenu&) = delete;
    PassageRetenu& operator=(const PassageRetenu&) = delete;
    void liberer()
    {
        if (!m_libere)
            m_liberation.set_value();
        m_libere = true;
    }
    int retenues() const { return *m_retenues; }
    // Returns once a decode has reached the hold, the window's events going
    // on meanwhile; false when none came within 30 s.
    bool attendreRetenue() const
    {
        return QTest::qWaitFor([this] { return *m_retenues > 0; }, 30000);
    }

private:
    std::function<void(Passage)> m_fixer;
    std::promise<void> m_liberation;
    std::shared_future<void> m_libre = m_liberation.get_future().share();
    std::shared_ptr<std::atomic<int>> m_retenues = std::make_shared<std::atomic<int>>(0);
    bool m_libere = false;
};
