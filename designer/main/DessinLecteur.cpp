/*
 * Paints a transparent 32-pixel square picture for each of three drive kinds on an ARGB image,
 * then turns it into a pixmap. Fixed and network drives share the disk drawn by disque: it sits
 * lower for a fixed disk and higher for a network drive, leaving room for the cable. Any other
 * kind returns a null pixmap before an image is made.
 */
#include "DessinLecteur.h"

#include <QPainter>

namespace {
constexpr int cote = 32;

void disque(QPainter& p, const QRect& boite)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(boite, 3, 3);
    p.setBrush(QColor(200, 200, 200));
    // The lighter label runs from 3 pixels below the disk's top to 8 above its bottom. For a box
    // 14 pixels high, that is 3 pixels tall.
    p.drawRect(boite.adjusted(3, 3, -3, -boite.height() / 2 - 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 200, 0));
    p.drawEllipse(QPoint(boite.right() - 5, boite.bottom() - 4), 2, 2);
}
}

QPixmap DessinLecteur(TypeLecteur::Type type)
{
    if (type != TypeLecteur::Type::Amovible && type != TypeLecteur::Type::Fixe && type != TypeLecteur::Type::Reseau)
        return QPixmap();
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        switch (type) {
        case TypeLecteur::Type::Amovible:
            // A USB key: its body and its metal plug.
            p.setPen(QPen(QColor(20, 20, 60), 1));
            p.setBrush(QColor(30, 80, 200));
            p.drawRoundedRect(QRect(3, 10, 18, 12), 3, 3);
            p.setBrush(QColor(190, 190, 190));
            p.drawRect(QRect(21, 12, 8, 8));
            p.setBrush(QColor(60, 60, 60));
            p.drawRect(QRect(24, 14, 2, 1));
            p.drawRect(QRect(24, 17, 2, 1));
            break;
        case TypeLecteur::Type::Fixe:
            disque(p, QRect(3, 9, 26, 14));
            break;
        default:
            // A disk on a network cable.
            disque(p, QRect(3, 2, 26, 14));
            p.setPen(QPen(QColor(30, 30, 30), 2));
            p.drawLine(16, 17, 16, 26);
            p.drawLine(4, 26, 28, 26);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 80, 200));
            p.drawRect(QRect(2, 24, 5, 5));
            p.drawRect(QRect(25, 24, 5, 5));
            break;
        }
    }
    return QPixmap::fromImage(image);
}
