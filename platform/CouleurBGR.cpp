/*
 * Packs a colour into the low three bytes of one number, red lowest and blue highest, and unpacks
 * it: 255 is pure red, 16711680 pure blue. Text is read and written as plain decimal.
 */
#include "CouleurBGR.h"

namespace CouleurBGR {

QColor versQColor(qint64 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

qint64 depuisQColor(const QColor& c)
{
    return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16);
}

QColor lire(const QString& texte, const QColor& defaut)
{
    bool ok = false;
    const qint64 v = texte.trimmed().toLongLong(&ok);
    // A negative value or one above 0xFFFFFF gives the default, so bits above the three colour
    // bytes are never read.
    if (!ok || v < 0 || v > 0xFFFFFF)
        return defaut;
    return versQColor(v);
}

QString ecrire(const QColor& couleur)
{
    return QString::number(depuisQColor(couleur));
}

}
