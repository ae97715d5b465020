#pragma once
#include "AttenteSignal.h"
#include "ChargementVue.h"

#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <future>
#include <memory>

// The designer's view decodes (ChargementVue, off the window's thread) seen
// from a test: a decode held on its worker, and the wait for the decodes of
// a window.

// Holds on its worker the decode of every view whose path ends with `nom`
// until liberer(), which waits for the held decodes to end and delivers
// what they bring; the hold is lifted at the end of the scope. `retenues`
// counts the decodes that reached the hold (any thread).
class DecodageRetenu {
public:
    explicit DecodageRetenu(const QString& nom)
    {
        ChargementVue::fixerPassage([nom, libre = m_libre, retenues = m_retenues](const QString& chemin) {
            if (!chemin.endsWith(nom))
                return;
            ++*retenues;
            libre.wait();
        });
    }
    ~DecodageRetenu()
    {
        liberer();
        ChargementVue::fixerPassage({});
    }
    DecodageRetenu(const DecodageRetenu&) = delete;
    DecodageRetenu& operator=(const DecodageRetenu&) = delete;
    void liberer()
    {
        if (!m_libere)
            m_liberation.set_value();
        m_libere = true;
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(0);
    }
    // Returns once a decode has reached the hold (bounded by the test's
    // time-out), the window's events going on meanwhile.
    void attendreRetenue() const
    {
        while (*m_retenues == 0)
            QTest::qWait(10);
    }

private:
    std::promise<void> m_liberation;
    std::shared_future<void> m_libre = m_liberation.get_future().share();
    std::shared_ptr<std::atomic<int>> m_retenues = std::make_shared<std::atomic<int>>(0);
    bool m_libere = false;
};

// Returns once no view of `racine` is being decoded (each ChargementVue
// under it has answered its last request), at once when none is.
inline void attendreVues(const QObject* racine)
{
    for (ChargementVue* chargement : racine->findChildren<ChargementVue*>()) {
        if (!chargement->enCours())
            continue;
        QSignalSpy fin(chargement, &ChargementVue::chargee);
        AttenteSignal::jusquA(fin);
    }
}
