/*
 * Draws the numbered view pointers on 32-pixel transparent pixmaps from a fixed table of shapes
 * and colours. It turns them into cursors whose hot spot suits the shape. Numbers run from 1 to
 * nombre; outside that range image gives a null pixmap and pointeur the standard arrow.
 */
#include "PointeursVue.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int cote = 32;

enum class Forme { Fleche, Croix, Disque };
struct Modele {
    Forme forme;
    QColor couleur;
};

const Modele& modele(int numero)
{
    static const Modele modeles[PointeursVue::nombre] = {
        {Forme::Fleche, Qt::black},          {Forme::Fleche, Qt::white},   {Forme::Fleche, QColor(220, 0, 0)},
        {Forme::Fleche, QColor(0, 70, 220)}, {Forme::Fleche, QColor(0, 160, 0)}, {Forme::Fleche, QColor(255, 210, 0)},
        {Forme::Croix, Qt::black},           {Forme::Croix, QColor(220, 0, 0)}, {Forme::Disque, QColor(220, 0, 0)},
        {Forme::Disque, QColor(0, 160, 0)},  {Forme::Disque, QColor(255, 210, 0)},
    };
    // Numbers start at 1, so number 1 is the first entry; the callers check the range before this.
    return modeles[numero - 1];
}

QPoint pointChaud(Forme f)
{
    // The arrow's tip is at 1,1, where its path starts. Crosses and discs aim from the centre,
    // 16,16.
    return f == Forme::Fleche ? QPoint(1, 1) : QPoint(cote / 2, cote / 2);
}
}

namespace PointeursVue {

QPixmap image(int numero)
{
    if (numero < 1 || numero > nombre)
        return QPixmap();
    const Modele& m = modele(numero);
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Dark fills get a white outline and the others a black one. For example, black has lightness
    // 0 and gets white, while yellow, at about 127, gets black.
    const QColor contour = m.couleur.lightness() < 60 ? QColor(Qt::white) : QColor(Qt::black);
    switch (m.forme) {
    case Forme::Fleche: {
        QPainterPath fleche;
        fleche.moveTo(1, 1);
        fleche.lineTo(1, 25);
        fleche.lineTo(7, 19);
        fleche.lineTo(12, 30);
        fleche.lineTo(16, 28);
        fleche.lineTo(11, 18);
        fleche.lineTo(19, 18);
        fleche.closeSubpath();
        g.setPen(QPen(contour, 1.5));
        g.setBrush(m.couleur);
        g.drawPath(fleche);
        break;
    }
    case Forme::Croix:
        // The cross is drawn twice: a 5-pixel outline first, then the 3-pixel colour over it,
        // which leaves a 1-pixel rim on each side.
        g.setPen(QPen(contour, 5, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(cote / 2, 3, cote / 2, cote - 3);
        g.drawLine(3, cote / 2, cote - 3, cote / 2);
        g.setPen(QPen(m.couleur, 3, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(cote / 2, 3, cote / 2, cote - 3);
        g.drawLine(3, cote / 2, cote - 3, cote / 2);
        break;
    case Forme::Disque:
        g.setPen(QPen(contour, 1.5));
        g.setBrush(m.couleur);
        g.drawEllipse(QPointF(cote / 2.0, cote / 2.0), 9, 9);
        break;
    }
    return p;
}

QCursor pointeur(int numero)
{
    if (numero < 1 || numero > nombre)
        return QCursor(Qt::ArrowCursor);
    const QPoint chaud = pointChaud(modele(numero).forme);
    return QCursor(image(numero), chaud.x(), chaud.y());
}

QPixmap imageDe(const QCursor& p)
{
    // A cursor without a pixmap, such as a standard shape, is shown as pointer 1.
    const QPixmap propre = p.pixmap();
    return propre.isNull() ? image(1) : propre;
}

}
