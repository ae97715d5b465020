#pragma once
#include <QCursor>

// The pointer imposed over the whole program while a use waits on work: the
// hourglass by default, the arrow with hourglass where the window stays in
// use meanwhile, or a picture of the use's own (a drag's). It shows from the
// construction to the destruction, or to liberer(), so the normal pointer
// comes back on every path out. The one owner of the program's imposed
// pointer: no other code sets or restores it. Several may live at once and
// end in any order: the pointer shown is that of the newest one still
// living, and the normal pointer comes back once the last one is gone.
// Interface thread only.
class Sablier {
public:
    explicit Sablier(const QCursor& pointeur = QCursor(Qt::WaitCursor));
    ~Sablier() { liberer(); }
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
    // Gives the pointer back now; nothing more happens at the destruction.
    void liberer();
    // Shows `pointeur` from now on while this one lives (shown at once when
    // it is the newest; otherwise once the newer ones are gone).
    void changer(const QCursor& pointeur);

private:
    QCursor m_pointeur;
    bool m_actif = true;
};
