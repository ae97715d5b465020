#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Where the console's window opens, as arithmetic on the monitors' areas
// (PlacementConsole puts the window there). It keeps the place "&Quitter"
// stored when a monitor still shows that point; otherwise (its first start,
// or a monitor gone) it opens maximised on the first monitor that is not
// the player's; with one monitor, at the top left corner of the desktop, as
// the window has always opened. When a monitor is unplugged while it runs
// and the window no longer lies wholly on one that remains, it goes
// maximised onto a remaining one, the first that is not the player's when
// there is one. Wherever it stands, its whole frame lies on one monitor's
// free area.
struct PlaceConsole {
    // The console as drawn, twips: the least a frame kept whole shrinks to.
    static constexpr QSize TailleDessin{11190, 8550};

    enum class Genre {
        Stockee,  // at `place`, on monitor `ecran`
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

    // After a monitor went: none when the window's frame `cadre` lies
    // wholly on one of `ecrans`; else the index of the monitor it goes to,
    // maximised (the first that is not `projection`, else the first).
    static std::optional<int> apresRetrait(const QRect& cadre, const QList<QRect>& ecrans, int projection);

    // The frame `cadre` kept whole on `zone` (a monitor's free area): its
    // top left corner stays while a frame of `minimum` (or its own size
    // when smaller; never more than the zone) still fits from there, else
    // it moves in just enough; its size, never larger than the zone,
    // shrinks to what fits from that corner.
    static QRect entier(const QRect& cadre, const QRect& zone, QSize minimum);
};
