#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

class QWidget;

// Where the console's window opens. It keeps the place "&Quitter" stored
// when a monitor still shows that point; otherwise (its first start, or a
// monitor gone) it opens maximised on the first monitor that is not the
// player's; with one monitor, at the top left corner of the desktop, as
// the window has always opened. When a monitor is unplugged while it runs
// and the window no longer lies wholly on one that remains, it goes
// maximised onto a remaining one, the first that is not the player's when
// there is one. `choisir` and `apresRetrait` are pure arithmetic on the
// monitors' areas; `appliquer` and `suivreMoniteurs` move a window.
struct PlaceConsole {
    enum class Genre {
        Stockee,  // at `place`
        Agrandie, // maximised on monitor `ecran`
        Origine,  // at (0, 0)
    };
    Genre genre = Genre::Origine;
    QPoint place;
    int ecran = -1;

    // `stockee`: the stored place, pixels (none at a first start);
    // `ecrans`: the monitors' areas in the desktop's order; `projection`:
    // the index of the player's monitor among them.
    static PlaceConsole choisir(std::optional<QPoint> stockee, const QList<QRect>& ecrans, int projection);

    // Chooses among the monitors of the desktop and puts `fenetre` there:
    // at its place, or maximised on its monitor after `disposer` laid it
    // out for that monitor's free area.
    static void appliquer(QWidget* fenetre, std::optional<QPoint> stockee, const std::function<void(QRect)>& disposer);

    // After a monitor went: none when the window's frame `cadre` lies
    // wholly on one of `ecrans`; else the index of the monitor it goes to,
    // maximised (the first that is not `projection`, else the first).
    static std::optional<int> apresRetrait(const QRect& cadre, const QList<QRect>& ecrans, int projection);

    // From now on, each time a monitor goes, a shown `fenetre` that no
    // longer lies wholly on a remaining monitor is laid out by `disposer`
    // for the free area of the one apresRetrait names, and maximised there.
    static void suivreMoniteurs(QWidget* fenetre, const std::function<void(QRect)>& disposer);
};
