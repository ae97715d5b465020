#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QFile;

// Loads the pictures that course entries name. Views carry no extension, so
// the format is told by the content alone: BMP, JPEG, PNG and GIF through
// Qt's readers, Windows metafiles (WMF, with or without the placeable
// header) through RenduWmf. Every window that shows a view goes through here.
// Only ordinary files of at most octetsMax() bytes are read: a named pipe, a
// device or a larger file is refused at once, unread, as a missing file is.
// Safe to call from any thread.
class ChargeurImage {
public:
    // The picture of a file (Windows or native path); a null image when the
    // file is missing, refused or is no picture, with the reason in `erreur`.
    static QImage charger(const QString& chemin, QString* erreur = nullptr);
    static QImage depuisOctets(const QByteArray& octets, QString* erreur = nullptr);
    // "wmf", or the name Qt gives the format ("bmp", "jpeg", "png", "gif"...),
    // or empty when the content is no picture that can be read.
    static QByteArray format(const QByteArray& octets);

    // A picture decoded straight at the size it is shown: `taille` gives
    // that size from the picture's own size (in pixels, upright as the file
    // says to show it). JPEG pictures are reduced while they are decoded, so
    // a huge picture never takes its whole size in memory; a picture whose
    // decoding would still need more than octetsMax() bytes is refused
    // unread. `taille` may answer an empty size to refuse the picture.
    struct Chargement {
        QImage image; // null when the file is missing, no picture, or refused
        QSize naturelle;
    };
    using Taille = std::function<QSize(const QSize& naturelle)>;
    static Chargement chargerALaTaille(const QString& chemin, const Taille& taille, QString* erreur = nullptr);
    // The picture's own size read from its header (upright); empty when the
    // file is missing or no picture.
    static QSize tailleNaturelle(const QString& chemin);

    // What one decoding may take: the limit of Qt's picture readers (128 MB
    // unless the program sets another).
    static qint64 octetsMax();

    // Opens a view for reading when it is an ordinary file within
    // octetsMax(); false otherwise, with the reason (naming `chemin`).
    static bool ouvrirVue(QFile& fichier, const QString& chemin, QString* erreur);
};
