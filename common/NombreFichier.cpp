#include "NombreFichier.h"

#include <cmath>

namespace NombreFichier {

QString ecrire(long long n)
{
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n) + u' ';
}

double enTete(const QString& texte)
{
    QString nombre;
    bool signe = false, point = false, chiffres = false;
    for (const QChar c : texte) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // Example: " - 12.5x" gives "-12.5", and since blanks are skipped everywhere, "1 2" gives
        // 12; a second point or a later sign ends the number.
        if ((c == u'-' || c == u'+') && !signe && !chiffres && !point) {
            signe = true;
            nombre += c;
        } else if (c >= u'0' && c <= u'9') {
            chiffres = true;
            nombre += c;
        } else if (c == u'.' && !point) {
            point = true;
            nombre += c;
        } else {
            break;
        }
        signe = true; // a sign is only taken first
    }
    // A text with only a sign or a point, such as "-." or "", gives 0.
    if (!chiffres)
        return 0.0;
    bool ok = false;
    const double v = nombre.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

std::optional<int> entier16(double valeur)
{
    if (!std::isfinite(valeur))
        return std::nullopt;
    // Examples: 2.5 gives 2, 3.5 gives 4, 32767.4 gives 32767, and 32767.5 rounds to 32768 and so
    // gives no value.
    const double arrondi = std::nearbyint(valeur); // the default rounding mode rounds halves to even
    if (arrondi < -32768.0 || arrondi > 32767.0)
        return std::nullopt;
    return static_cast<int>(arrondi);
}

}
