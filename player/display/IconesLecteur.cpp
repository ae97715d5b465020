/*
 * Draws the player's small icons with QPainter instead of loading image files. Each picture except
 * the cursor goes through dessin, which makes a transparent square pixmap and scales the painter.
 * Every drawing can then use a fixed 100 x 100 space, whatever the final size. The helpers fleche
 * and barre supply shapes that several icons share. ico picks a drawing by index, each other
 * function draws one fixed icon, and pointeurCache paints its own 32 x 32 cursor directly.
 */
#include "IconesLecteur.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>

namespace {
const QColor bleu(30, 80, 170), vert(30, 140, 60), rouge(200, 40, 40), gris(90, 90, 90), orange(220, 130, 20);

// A picture drawn in a 100 x 100 box, brought to `cote` pixels.
QPixmap dessin(int cote, const std::function<void(QPainter&)>& dessiner)
{
    // A zero or negative size gives a null pixmap instead of painting into an empty one.
    if (cote <= 0)
        return QPixmap();
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // With cote 24 the scale is 0.24, so the point (50, 50) lands at pixel (12, 12).
    g.scale(cote / 100.0, cote / 100.0);
    dessiner(g);
    return p;
}

void fleche(QPainter& g, bool versDroite, const QColor& couleur)
{
    // The arrow points right: a shaft from x 15 to 55 between y 38 and 62, then a head from x 55
    // to its tip at (90, 50).
    QPolygonF f{{15, 38}, {55, 38}, {55, 15}, {90, 50}, {55, 85}, {55, 62}, {15, 62}};
    // Mirroring around x = 50 makes it point left; for example, the tip (90, 50) moves to (10,
    // 50).
    if (!versDroite)
        for (QPointF& p : f)
            p.setX(100 - p.x());
    // darker(140) outlines the arrow in a shade about 1.4 times darker than its fill.
    g.setPen(QPen(couleur.darker(140), 3));
    g.setBrush(couleur);
    g.drawPolygon(f);
}

void barre(QPainter& g, double x, const QColor& couleur)
{
    g.setPen(Qt::NoPen);
    g.setBrush(couleur);
    // A bar 12 units wide, from y 12 to 88, starting at x.
    g.drawRect(QRectF(x, 12, 12, 76));
}
}

namespace IconesLecteur {

QPixmap ico(int index, int cote)
{
    switch (index) {
    // Indexes 0 and 1 are the same blue arrow in opposite directions.
    case 0: return dessin(cote, [](QPainter& g) { fleche(g, false, bleu); });
    case 1: return dessin(cote, [](QPainter& g) { fleche(g, true, bleu); });
    case 2: // a camera
        return dessin(cote, [](QPainter& g) {
            g.setPen(QPen(Qt::black, 3));
            g.setBrush(gris);
            g.drawRoundedRect(QRectF(8, 30, 84, 55), 8, 8);
            g.drawRect(QRectF(30, 18, 30, 14));
            g.setBrush(Qt::white);
            g.drawEllipse(QPointF(50, 57), 18, 18);
            g.setBrush(bleu);
            g.drawEllipse(QPointF(50, 57), 9, 9);
        });
    case 3: // a program window with its prompt
        return dessin(cote, [](QPainter& g) {
            g.setPen(QPen(Qt::black, 3));
            g.setBrush(Qt::white);
            g.drawRect(QRectF(8, 14, 84, 72));
            g.setBrush(bleu);
            g.drawRect(QRectF(8, 14, 84, 16));
            g.setPen(QPen(vert, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            g.drawPolyline(QPolygonF{{22, 44}, {36, 56}, {22, 68}});
            g.drawLine(QPointF(44, 70), QPointF(70, 70));
        });
    case 4: // the end: a bar that stops the arrow
        return dessin(cote, [](QPainter& g) {
            g.setPen(Qt::NoPen);
            g.setBrush(rouge);
            g.drawEllipse(QRectF(6, 6, 88, 88));
            g.setBrush(Qt::white);
            // A white horizontal band across the red disc.
            g.drawRect(QRectF(22, 42, 56, 16));
        });
    case 5: // the next course: two arrows into a book
        return dessin(cote, [](QPainter& g) {
            g.setPen(QPen(Qt::black, 3));
            g.setBrush(orange);
            g.drawRect(QRectF(50, 15, 40, 70));
            g.setPen(Qt::NoPen);
            g.setBrush(vert);
            g.drawPolygon(QPolygonF{{8, 30}, {28, 50}, {8, 70}});
            g.drawPolygon(QPolygonF{{26, 30}, {46, 50}, {26, 70}});
        });
    case 6: // a strip of film
        return dessin(cote, [](QPainter& g) {
            g.setPen(Qt::NoPen);
            g.setBrush(Qt::black);
            g.drawRect(QRectF(18, 5, 64, 90));
            g.setBrush(Qt::white);
            // Sprocket holes every 16 units, at y 10, 26, 42, 58 and 74, giving five on each side.
            for (int y = 10; y < 90; y += 16) {
                g.drawRect(QRectF(22, y, 8, 8));
                g.drawRect(QRectF(70, y, 8, 8));
            }
            g.setBrush(QColor(120, 170, 230));
            g.drawRect(QRectF(35, 12, 30, 34));
            g.drawRect(QRectF(35, 54, 30, 34));
        });
    case 7: // the start: a bar before the arrow back
        return dessin(cote, [](QPainter& g) {
            // The bar covers x 6 to 18 and leaves no pen set, so the triangle after it, whose tip
            // is at x 25, is drawn without an outline.
            barre(g, 6, gris);
            QPolygonF f{{90, 15}, {90, 85}, {25, 50}};
            g.setBrush(gris);
            g.drawPolygon(f);
        });
    // Any index outside 0 to 7 lands here.
    default: return QPixmap();
    }
}

QPixmap baseDeDonnees(int cote)
{
    return dessin(cote, [](QPainter& g) {
        g.setPen(QPen(Qt::black, 3));
        g.setBrush(QColor(200, 180, 90));
        QPainterPath cylindre;
        cylindre.moveTo(15, 22);
        cylindre.lineTo(15, 78);
        // The body goes down the left side, along the bottom half of the ellipse centred at y 78
        // from (15, 78) to (85, 78), then up the right side. The top ellipse is drawn afterwards
        // over its open top.
        cylindre.arcTo(QRectF(15, 66, 70, 24), 180, 180);
        cylindre.lineTo(85, 22);
        g.drawPath(cylindre);
        g.drawEllipse(QRectF(15, 10, 70, 24));
        g.setBrush(Qt::NoBrush);
        // drawArc takes its angles in sixteenths of a degree, whereas arcTo above takes degrees;
        // here it draws the lower half of a middle ring.
        g.drawArc(QRectF(15, 38, 70, 24), 180 * 16, 180 * 16);
    });
}

QPixmap web(int cote)
{
    return dessin(cote, [](QPainter& g) {
        g.setPen(QPen(bleu, 6));
        g.setBrush(QColor(200, 225, 250));
        g.drawEllipse(QRectF(6, 6, 88, 88));
        g.setBrush(Qt::NoBrush);
        // A narrow ellipse in the middle draws the meridian, and the line below draws the equator.
        g.drawEllipse(QRectF(30, 6, 40, 88));
        g.drawLine(QPointF(6, 50), QPointF(94, 50));
    });
}

QPixmap stagiaires(int cote)
{
    return dessin(cote, [](QPainter& g) {
        g.setPen(QPen(Qt::black, 5));
        g.setBrush(QColor(120, 200, 120));
        g.drawRect(QRectF(8, 10, 84, 60));
        g.drawLine(QPointF(50, 70), QPointF(50, 85));
        g.drawLine(QPointF(30, 88), QPointF(70, 88));
    });
}

QPixmap deuxiemeVue(int cote)
{
    return dessin(cote, [](QPainter& g) {
        g.setPen(QPen(Qt::black, 4));
        g.setBrush(QColor(250, 250, 250));
        g.drawRect(QRectF(30, 8, 62, 48));
        g.setBrush(QColor(200, 225, 250));
        g.drawRect(QRectF(8, 40, 62, 48));
        g.setPen(QPen(bleu, 8));
        g.drawLine(QPointF(28, 64), QPointF(50, 64));
    });
}

QCursor pointeurCache()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.fillRect(15, 15, 2, 2, Qt::black);
    // The painter is ended so it releases the pixmap before the pixmap is used to build the
    // cursor.
    g.end();
    // The hot spot (16, 16) touches the dot painted at 15 to 16, so the dot sits at the pointer's
    // position.
    return QCursor(p, 16, 16);
}
}
