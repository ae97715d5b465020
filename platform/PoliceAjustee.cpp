#include "PoliceAjustee.h"

#include <QFontMetrics>
#include <algorithm>

namespace PoliceAjustee {

QFont pour(const QFont& police, const QString& texte, int largeur)
{
    QFont f = police;
    for (double points = police.pointSizeF(); points > pointsMin; points -= 0.25) {
        f.setPointSizeF(points);
        if (QFontMetrics(f).horizontalAdvance(texte) <= largeur)
            return f;
    }
    f.setPointSizeF(std::min(police.pointSizeF(), pointsMin));
    return f;
}

}
