#pragma once
#include <QByteArray>
#include <QString>

// What openbox's own files say of the title bar it draws over a window:
// the font of an active window's title and the order of the bar's items
// (its configuration, rc.xml), the spaces of its theme (themerc). Where a
// file says nothing, openbox's own defaults stand. Pure functions.
namespace ReglagesOpenbox {

struct Barre {
    QString police = QStringLiteral("sans");
    double taillePoints = 8;
    bool gras = true;
    bool italique = false;
    // One letter an item (N icon, L title, I M C S D buttons).
    QString disposition = QStringLiteral("NLIMC");
    // The theme named by the configuration; empty if none.
    QString theme;
};
// The title bar's settings in rc.xml's text; the defaults for a text that
// is not openbox's configuration.
Barre lireConfiguration(const QByteArray& rcXml);

struct Espaces {
    int paddingX = 3;
    int paddingY = 3;
};
// padding.width and padding.height in a theme's themerc text (the second
// is the first when it is not given).
Espaces lireTheme(const QByteArray& themerc);

// The room the bar's items other than the title take, in pixels, for a
// title of `hauteurEtiquette` pixels: openbox centres the title in its bar,
// so the side with the most room is kept on both sides.
int placeElements(const QString& disposition, int hauteurEtiquette, const Espaces& espaces);

}
