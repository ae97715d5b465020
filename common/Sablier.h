#pragma once
#include <QApplication>

// The hourglass pointer while it lives; the normal pointer comes back on
// every path out, or earlier through liberer().
class Sablier {
public:
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { liberer(); }
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
    void liberer()
    {
        if (m_actif)
            QApplication::restoreOverrideCursor();
        m_actif = false;
    }

private:
    bool m_actif = true;
};
