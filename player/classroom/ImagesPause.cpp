/*
 * Draws the break pictures on transparent pixmaps. dessin scales the painter so that a 100 x 100
 * grid covers the target size, then hands it to the drawing of the chosen subject. Pen widths,
 * text and gradients are stretched with the grid, unevenly when the box is not square. The helpers
 * share the painter's pen and brush: each step sets only what it changes and relies on what the
 * steps before it left. That makes the order of calls part of each drawing.
 */
#include "ImagesPause.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Each drawing is made on a 100 x 100 grid stretched over the picture.
const QColor brun(110, 60, 25);
const QColor cafe(70, 35, 10);
const QColor porcelaine(245, 245, 240);
const QColor trait(40, 40, 40);

// Outlines with the drawing's thin line and fills with `fond`.
void contour(QPainter& p, const QBrush& fond)
{
    // The width is in grid units, so the outline grows with the picture: 3 pixels in a 200-pixel
    // box.
    p.setPen(QPen(trait, 1.5));
    p.setBrush(fond);
}

// A closed shape through these points, with the pen and brush set.
void polygone(QPainter& p, std::initializer_list<QPointF> sommets)
{
    QPainterPath chemin;
    // The first point is read without a check, so the list must not be empty; each call passes at
    // least three points.
    chemin.moveTo(*sommets.begin());
    for (auto s = sommets.begin() + 1; s != sommets.end(); ++s)
        chemin.lineTo(*s);
    chemin.closeSubpath();
    p.drawPath(chemin);
}

// A rectangle, and an ellipse in its box, filled with `fond`.
void pave(QPainter& p, const QBrush& fond, const QRectF& r)
{
    // The pen is left as the caller set it, so the box is outlined only when a pen is in use.
    p.setBrush(fond);
    p.drawRect(r);
}
void ovale(QPainter& p, const QBrush& fond, const QRectF& r)
{
    p.setBrush(fond);
    p.drawEllipse(r);
}

void vapeur(QPainter& p, qreal x, qreal haut, qreal bas)
{
    QPainterPath volute;
    volute.moveTo(x, bas);
    // The two control points sit 6 to the left and 6 to the right, at one and two thirds of the
    // height, which gives an S-shaped curl. Example: vapeur(p, 34, 6, 32) runs from (34, 32)
    // through the controls (28, 23.42) and (40, 14.84) to (34, 6).
    volute.cubicTo(x - 6, bas - (bas - haut) * 0.33, x + 6, bas - (bas - haut) * 0.66, x, haut);
    // The pen and brush are changed here, so each drawing draws its steam last.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 160, 160), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(volute);
}

void tasse(QPainter& p)
{
    contour(p, porcelaine);
    // The saucer comes first so that the cup body is painted over it.
    p.drawEllipse(QRectF(8, 78, 84, 16)); // the saucer
    QPainterPath corps;
    corps.moveTo(20, 42);
    corps.lineTo(72, 42);
    corps.cubicTo(72, 70, 64, 86, 46, 86);
    // The body has a flat top at y = 42 from x = 20 to x = 72 and curves down to its lowest point,
    // (46, 86).
    corps.cubicTo(28, 86, 20, 70, 20, 42);
    p.drawPath(corps);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trait, 4));
    p.drawArc(QRectF(64, 48, 22, 20), -90 * 16, 180 * 16); // the handle
    // The coffee's surface is an ellipse centred on the rim's line, y = 42.
    contour(p, cafe);
    p.drawEllipse(QRectF(20, 37, 52, 10));
    for (qreal x : {34.0, 46.0, 58.0})
        vapeur(p, x, 6, 32);
}

void cafetiere(QPainter& p)
{
    contour(p, QColor(200, 210, 220));
    polygone(p, {{25, 22}, {65, 22}, {72, 92}, {18, 92}});
    p.setBrush(cafe);
    // The coffee is drawn over the lower part of the pot and shares its bottom corners, so the
    // pot's outline stays around it.
    polygone(p, {{22.5, 55}, {68.3, 55}, {72, 92}, {18, 92}});
    pave(p, QColor(60, 60, 60), QRectF(22, 16, 46, 7)); // the lid
    // The knob takes the lid's dark brush, which is still set.
    p.drawEllipse(QRectF(40, 9, 10, 8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trait, 5));
    p.drawArc(QRectF(60, 34, 30, 40), -80 * 16, 160 * 16); // the handle
    p.setPen(QPen(trait, 3));
    p.drawLine(QPointF(25, 26), QPointF(12, 20)); // the spout
    vapeur(p, 10, 2, 16);
}

void assiette(QPainter& p)
{
    contour(p, porcelaine);
    p.drawEllipse(QRectF(18, 14, 64, 72));
    p.setBrush(Qt::white);
    // The white inner ellipse drawn over the rim leaves a ring of porcelain.
    p.drawEllipse(QRectF(28, 25, 44, 50));
    // With no pen, the meat and the peas have no outline.
    p.setPen(Qt::NoPen);
    ovale(p, QColor(190, 110, 50), QRectF(36, 36, 22, 16)); // the meat
    p.setBrush(QColor(70, 150, 60));
    for (const QPointF c : {QPointF(56, 58), QPointF(49, 62), QPointF(42, 58), QPointF(60, 50)})
        p.drawEllipse(c, 3.5, 3.5); // the peas
    p.setPen(QPen(QColor(120, 120, 130), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 22), QPointF(9, 86)); // the fork
    for (qreal x : {5.0, 9.0, 13.0})
        p.drawLine(QPointF(x, 12), QPointF(x, 26));
    p.drawLine(QPointF(5, 26), QPointF(13, 26));
    p.setPen(QPen(QColor(120, 120, 130), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(91, 12), QPointF(91, 86)); // the knife
}

void painEtVerre(QPainter& p)
{
    // The translation and rotation apply to the bread alone; restore() puts the painter back for
    // the glass.
    p.save();
    p.translate(34, 62);
    p.rotate(-18);
    contour(p, QColor(215, 160, 80));
    p.drawRoundedRect(QRectF(-30, -12, 60, 24), 12, 12); // the bread
    p.setPen(QPen(QColor(150, 95, 40), 2));
    // The slanted strokes are the cuts on the loaf, in its own rotated frame.
    for (qreal x : {-16.0, -4.0, 8.0, 20.0})
        p.drawLine(QPointF(x - 4, -8), QPointF(x + 4, 8));
    p.restore();
    contour(p, QColor(200, 230, 250));
    polygone(p, {{68, 18}, {92, 18}, {88, 90}, {72, 90}});
    p.setBrush(QColor(140, 20, 40));
    // The wine fills the glass from y = 45 down, sharing its bottom corners.
    polygone(p, {{69.5, 45}, {90.5, 45}, {88, 90}, {72, 90}});
}

void porte(QPainter& p)
{
    contour(p, QColor(90, 90, 90));
    p.drawRect(QRectF(20, 8, 56, 86)); // the door's frame
    // The lit opening is drawn first, and the door leaf painted over its left part stays open on
    // the light.
    pave(p, QColor(255, 230, 150), QRectF(24, 12, 48, 82)); // the light outside
    p.setBrush(QColor(150, 90, 40));
    polygone(p, {{24, 12}, {46, 4}, {46, 98}, {24, 94}});
    // The knob keeps the outline pen set by contour.
    ovale(p, QColor(230, 190, 60), QRectF(39, 50, 4, 5));
    p.setPen(QPen(QColor(0, 130, 60), 5, Qt::SolidLine, Qt::RoundCap));
    // A shaft and two strokes meeting at (92, 52) make the arrow's head.
    p.drawLine(QPointF(54, 52), QPointF(92, 52)); // the way out
    p.drawLine(QPointF(92, 52), QPointF(82, 42));
    p.drawLine(QPointF(92, 52), QPointF(82, 62));
}

void coucher(QPainter& p)
{
    // The gradient is in grid units, so it stretches with the picture like the shapes.
    QLinearGradient ciel(0, 0, 0, 70);
    ciel.setColorAt(0, QColor(60, 60, 140));
    ciel.setColorAt(1, QColor(250, 150, 60));
    p.setPen(Qt::NoPen);
    pave(p, ciel, QRectF(0, 0, 100, 70));
    // The sun is drawn before the ground at y = 68 so the ground hides its lower part.
    ovale(p, QColor(255, 200, 40), QRectF(32, 50, 36, 36)); // the sun, half set
    pave(p, QColor(40, 90, 50), QRectF(0, 68, 100, 32));
    pave(p, QColor(230, 220, 200), QRectF(8, 52, 22, 20)); // the house
    p.setBrush(QColor(170, 50, 40));
    polygone(p, {{5, 53}, {19, 40}, {33, 53}});
    pave(p, QColor(255, 220, 100), QRectF(12, 57, 6, 6));
    pave(p, QColor(120, 70, 30), QRectF(21, 60, 6, 12));
}

void question(QPainter& p)
{
    // The pen is set first, so the head and the body are outlined with it.
    p.setPen(QPen(trait, 3, Qt::SolidLine, Qt::RoundCap));
    ovale(p, QColor(250, 220, 180), QRectF(32, 30, 30, 18)); // the head
    p.setBrush(QColor(60, 110, 190));
    p.drawRoundedRect(QRectF(34, 50, 26, 26), 6, 6); // the body
    p.drawLine(QPointF(34, 55), QPointF(14, 40));    // the raised arm
    p.drawLine(QPointF(60, 55), QPointF(74, 68));
    p.drawLine(QPointF(40, 76), QPointF(36, 98)); // the legs
    p.drawLine(QPointF(54, 76), QPointF(58, 98));
    QFont f = p.font();
    f.setBold(true);
    // The pixel size is in grid units and is scaled with the painter, so the mark grows with the
    // picture.
    f.setPixelSize(26);
    p.setFont(f);
    p.setPen(QColor(128, 0, 128));
    p.drawText(QRectF(40, 0, 40, 28), Qt::AlignCenter, QStringLiteral("?"));
}
}

namespace ImagesPause {

QPixmap dessin(Sujet sujet, const QSize& taille)
{
    // A null pixmap is returned for a zero or negative width or height, and no painter is opened.
    if (taille.isEmpty())
        return QPixmap();
    QPixmap image(taille);
    // Parts left unpainted stay transparent and show whatever is behind the box.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Example: for a 200 x 150 box the scale is 2 x 1.5, so the grid point (50, 50) lands on (100,
    // 75).
    p.scale(taille.width() / 100.0, taille.height() / 100.0);
    // Each value of Sujet has its case, so every call draws something.
    switch (sujet) {
    case Sujet::Pause0: cafetiere(p); break;
    case Sujet::Pause1: tasse(p); break;
    case Sujet::Repas0: painEtVerre(p); break;
    case Sujet::Repas1: assiette(p); break;
    case Sujet::Fin0: porte(p); break;
    case Sujet::Fin1: coucher(p); break;
    case Sujet::Question: question(p); break;
    }
    return image;
}

}
