#pragma once
#include <QImage>
#include <QSize>
#include <QString>

// Decodes a JPEG file straight at a smaller size. libjpeg-turbo reduces the
// picture by eighths while it decodes, to the least size that still covers
// the target; each decoded line is then folded into the target by area
// averaging as it comes (when the eighths give the target's size, the lines
// are decoded straight into the picture). Only the target picture and one
// decoded line are ever held, never the whole decoded picture: a 12 MP
// photo shown at the screen's size costs the screen's frame and no more.
// The folding sums in float, column by column then line by line, and
// rounds once: its bytes never depend on how it is computed. Safe on any
// thread.
class DecodeurJpeg {
public:
    enum class Issue {
        Decodee,  // `image` holds the picture at the target size (RGB32)
        NonPrise, // not a JPEG read this way (CMYK, a target larger than the
                  // picture, a file that cannot be opened): read it another way
        Echec,    // a JPEG that cannot be decoded; the reason is in `erreur`
    };
    static Issue decoder(const QString& natif, const QSize& cible, QImage* image, QString* erreur = nullptr);
};
