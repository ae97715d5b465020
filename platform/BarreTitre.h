#pragma once
#include <QFont>

#include <optional>

// The title bar the running window manager draws over the program's
// windows, as far as the window manager tells: on X11 under openbox, the
// font it writes titles in (from its configuration, sized at the X
// server's dots per inch as its text renderer sizes it) and the room its
// icon and buttons take (from its theme). None for a platform without a
// window manager, or with one that does not tell. Interface thread only.
namespace BarreTitre {

struct Barre {
    // The title's font, sized for this program's own text measures, at the
    // nearest whole pixel size; `echelle` takes a measure to the size the
    // window manager draws at.
    QFont police;
    double echelle = 1;
    // Pixels beside the title: the icon, the buttons and their gaps.
    int placeElements = 0;
    // The width the window manager's title needs to show `titre` whole:
    // its text with the renderer's rounding of each glyph to whole pixels
    // (a few hundredths more than Qt's measure), its inner margins and the
    // shadow themes draw.
    int largeurTexte(const QString& titre) const;
};
std::optional<Barre> courante();

}
