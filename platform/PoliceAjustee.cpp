/*
 * Shrinks a font by quarter points until the text fits the width, going no lower than pointsMin.
 */
#include "PoliceAjustee.h"

#include <QFontMetrics>
#include <algorithm>

namespace PoliceAjustee {

QFont pour(const QFont& police, const QString& texte, int largeur, QPaintDevice* appareil)
{
    const auto tient = [&](const QFont& f) {
        const QFontMetrics mesure = appareil ? QFontMetrics(f, appareil) : QFontMetrics(f);
        return mesure.horizontalAdvance(texte) <= largeur;
    };
    QFont f = police;
    // From the font's own size down, 0.25 at a time; pointsMin itself is never tried in the loop.
    for (double points = police.pointSizeF(); points > pointsMin; points -= 0.25) {
        f.setPointSizeF(points);
        if (tient(f))
            return f;
    }
    // When nothing fits, the result is pointsMin, or the font's own size when that is smaller,
    // though the text is still too wide.
    f.setPointSizeF(std::min(police.pointSizeF(), pointsMin));
    return f;
}

}
