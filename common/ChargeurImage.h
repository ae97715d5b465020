#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Loads the pictures that course entries name. Views carry no extension, so
// the format is told by the content alone: BMP, JPEG, PNG and GIF through
// Qt's readers, Windows metafiles (WMF, with or without the placeable
// header) through RenduWmf. Every window that shows a view goes through here.
class ChargeurImage {
public:
    // The picture of a file (Windows or native path); a null image when the
    // file is missing or is no picture, with the reason in `erreur`.
    static QImage charger(const QString& chemin, QString* erreur = nullptr);
    static QImage depuisOctets(const QByteArray& octets, QString* erreur = nullptr);
    // "wmf", or the name Qt gives the format ("bmp", "jpeg", "png", "gif"...),
    // or empty when the content is no picture that can be read.
    static QByteArray format(const QByteArray& octets);
};
