#pragma once
// Pictures of the tests: views with a colour on each half, and
// files that only pretend to be huge pictures.
#include "FichiersTest.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QtEndian>

namespace ImagesDEssai {

// A picture whose left half is `gauche` and right half `droite`, in `format`.
inline QByteArray octets(const QSize& taille, const QColor& gauche, const QColor& droite, const char* format = "JPG")
{
    QImage i(taille, QImage::Format_RGB32);
    i.fill(droite);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width() / 2; ++x)
            i.setPixelColor(x, y, gauche);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    i.save(&b, format, 95);
    return b.data();
}

inline void ecrire(const QString& natif, const QSize& taille, const QColor& gauche, const QColor& droite,
                   const char* format = "JPG")
{
    FichiersTest::ecrireOctets(natif, octets(taille, gauche, droite, format));
}

inline quint32 crc32(const QByteArray& d)
{
    quint32 c = 0xFFFFFFFF;
    for (char o : d) {
        c ^= quint8(o);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
    }
    return ~c;
}

// A PNG whose header says `largeur` x `hauteur` true-colour pixels, with a
// few bytes of data behind it.
inline QByteArray pngDemesure(quint32 largeur, quint32 hauteur)
{
    const auto bloc = [](const QByteArray& type, const QByteArray& donnees) {
        QByteArray b(4, '\0');
        qToBigEndian<quint32>(quint32(donnees.size()), b.data());
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(crc32(type + donnees), crc.data());
        return b + type + donnees + crc;
    };
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(largeur, ihdr.data());
    qToBigEndian<quint32>(hauteur, ihdr.data() + 4);
    ihdr[8] = 8; // bits
    ihdr[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bloc("IHDR", ihdr) + bloc("IDAT", qCompress(QByteArray(64, '\0')).mid(4))
        + bloc("IEND", QByteArray());
}

// A real small JPEG whose frame header is changed to say `largeur` x `hauteur`.
inline QByteArray jpegDemesure(quint16 largeur, quint16 hauteur)
{
    QByteArray j = octets(QSize(16, 16), Qt::red, Qt::blue);
    const qsizetype sof = j.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof >= 0) {
        qToBigEndian<quint16>(hauteur, j.data() + sof + 5);
        qToBigEndian<quint16>(largeur, j.data() + sof + 7);
    }
    return j;
}

// A picture whose every pixel tells where it lies (a screen print to frame).
inline QImage reperee(const QSize& taille)
{
    QImage i(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            i.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return i;
}

// True when two colours differ by at most `ecart` on each channel (JPEG
// moves colours a little).
inline bool proche(const QColor& a, const QColor& b, int ecart = 40)
{
    return std::abs(a.red() - b.red()) <= ecart && std::abs(a.green() - b.green()) <= ecart
        && std::abs(a.blue() - b.blue()) <= ecart;
}

// The colour of the picture a label shows, at a point of the picture.
inline QColor couleur(const QLabel* l, const QPoint& p)
{
    return l->pixmap().toImage().pixelColor(p);
}

}
