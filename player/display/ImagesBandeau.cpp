/*
 * Draws each strip button picture into a new transparent pixmap of the requested size, with
 * nothing cached between calls. The picture is a rounded frame filled with a vertical gradient,
 * light grey at rest and blue under the pointer. The button's mark is then drawn on it in dark or
 * white ink. Indices 0 to 3 get the move symbols, which symbole builds from two calls to triangle
 * plus an optional bar. Indices 4 to 9 get a bold caption from legende.
 */
#include "ImagesBandeau.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {
// A triangle pointing left or right, inside the box (x, y, w, h).
void triangle(QPainter& g, QRectF r, bool versDroite)
{
    // The base is one vertical edge of the box and the point sits at mid-height on the opposite
    // edge. For versDroite the base is the left edge.
    QPolygonF t = versDroite ? QPolygonF{r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()}
                             : QPolygonF{r.topRight(), QPointF(r.left(), r.center().y()), r.bottomRight()};
    g.drawPolygon(t);
}

// The symbol of the move buttons: two triangles, with a bar at the end for
// the first and last entries.
void symbole(QPainter& g, const QRectF& zone, bool versDroite, bool barre)
{
    // The symbol is 60% of the zone's height, and each triangle is 0.8 of that wide. For example,
    // a 20-pixel zone gives h = 12 and w = 9.6; with a bar, total = 2*9.6 + 12*0.25 = 22.2.
    const double h = zone.height() * 0.6;
    const double w = h * 0.8;
    const double total = 2 * w + (barre ? h * 0.25 : 0);
    // x starts where the whole group, bar included, is centred across the zone, so the symbol
    // stays centred on whichever side the bar falls.
    double x = zone.center().x() - total / 2;
    const double y = zone.center().y() - h / 2;
    // Pointing left, the bar comes first. It is 0.2h wide with a 0.05h gap, so the triangles shift
    // right by 0.25h.
    if (barre && !versDroite) {
        g.drawRect(QRectF(x, y, h * 0.2, h));
        x += h * 0.25;
    }
    triangle(g, QRectF(x, y, w, h), versDroite);
    triangle(g, QRectF(x + w, y, w, h), versDroite);
    // Pointing right, the bar follows the second triangle after the same 0.05h gap, so both
    // layouts take the same total width.
    if (barre && versDroite)
        g.drawRect(QRectF(x + 2 * w + h * 0.05, y, h * 0.2, h));
}

// Captions exist only for indices 4 to 9. Indices 0 to 3 are drawn as symbols, and any other index
// gives an empty string.
QString legende(int index)
{
    switch (index) {
    case 4: return QStringLiteral("Curseur");
    case 5: return QStringLiteral("Revenir");
    case 6: return QStringLiteral("Nouveau");
    case 7: return QStringLiteral("Menu complet");
    case 8: return QStringLiteral("Configuration / Quitter");
    case 9: return QStringLiteral("?");
    default: return QString();
    }
}
}

namespace ImagesBandeau {

QPixmap image(int index, bool survol, QSize taille)
{
    // An index outside 0..nombre-1 or an empty size returns a null pixmap before any painting.
    if (index < 0 || index >= nombre || taille.isEmpty())
        return QPixmap();
    QPixmap p(taille);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The frame is inset by half a pixel so the 1-pixel antialiased outline falls inside the
    // pixmap instead of being cut at its edges.
    const QRectF cadre = QRectF(p.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient degrade(cadre.topLeft(), cadre.bottomLeft());
    if (survol) {
        degrade.setColorAt(0, QColor(120, 170, 240));
        degrade.setColorAt(1, QColor(30, 80, 170));
    } else {
        degrade.setColorAt(0, QColor(250, 250, 250));
        degrade.setColorAt(1, QColor(190, 190, 190));
    }
    const QColor encre = survol ? Qt::white : QColor(30, 30, 30);
    g.setPen(QPen(survol ? QColor(20, 50, 120) : QColor(110, 110, 110), 1));
    g.setBrush(degrade);
    // The corner radius is a fifth of the shorter side, so the rounding scales with the button.
    const double rayon = std::min(cadre.width(), cadre.height()) / 5;
    g.drawRoundedRect(cadre, rayon, rayon);

    // From here the brush is the ink and there is no outline, so the symbols are solid shapes.
    g.setPen(Qt::NoPen);
    g.setBrush(encre);
    // Marks keep 2 pixels clear of the frame on every side.
    const QRectF dedans = cadre.adjusted(2, 2, -2, -2);
    switch (index) {
    case 0: symbole(g, dedans, false, true); break;
    case 1: symbole(g, dedans, false, false); break;
    case 2: symbole(g, dedans, true, false); break;
    case 3: symbole(g, dedans, true, true); break;
    default: {
        QFont police(QStringLiteral("Arial"));
        police.setBold(true);
        // The font is 60% of the inner height, but for index 9 it is 60% of the inner width, with
        // a floor of 6 pixels. For example, a 30x20 inner area gives 12 px for captions and 18 px
        // for "?".
        police.setPixelSize(std::max(6, int(index == 9 ? dedans.width() * 0.6 : dedans.height() * 0.6)));
        g.setFont(police);
        // drawText paints with the pen rather than the brush, so the pen is set back to the ink
        // after NoPen.
        g.setPen(encre);
        g.drawText(dedans, Qt::AlignCenter | Qt::TextSingleLine, legende(index));
        break;
    }
    }
    return p;
}

}
