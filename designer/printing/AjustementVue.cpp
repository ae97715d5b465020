/*
 * Fits a view onto a canvas of the player's view size filled with a background colour, and tells
 * from a file name's ending whether the author must be asked first.
 */
#include "AjustementVue.h"

#include <QPainter>
#include <cmath>

namespace AjustementVue {

QImage ajuster(const QImage& vue, const QColor& fond)
{
    if (vue.isNull())
        return QImage();
    QImage canevas(tailleVue, QImage::Format_RGB888);
    canevas.fill(fond);
    // Halves go left: the margins of an odd difference differ by one pixel.
    const int x = int(std::floor((tailleVue.width() - vue.width()) / 2.0));
    // A 1025-pixel-wide view gives x = floor(-0.5) = -1, so its one extra column is lost on the
    // left and none on the right.
    QPainter peintre(&canevas);
    peintre.drawImage(x, 0, vue);
    peintre.end();
    return canevas;
}

bool demanderAvant(const QString& nomFichier)
{
    const QString fin = nomFichier.right(3);
    return fin.compare(QStringLiteral("bmp"), Qt::CaseInsensitive) != 0
           && fin.compare(QStringLiteral("jpg"), Qt::CaseInsensitive) != 0;
}

}
