/*
 * Formats a number from a digit pattern in three passes: reads the pattern's counts, rounds the
 * absolute value once with QString::number, then trims and pads the digits, groups them and adds
 * the separator and sign.
 */
#include "NombreMotif.h"
#include "LocaleSysteme.h"

#include <algorithm>
#include <cmath>

namespace LocaleSysteme {

QString nombreMotif(double valeur, const QString& motif)
{
    const qsizetype point = motif.indexOf(u'.');
    const QString entier = point < 0 ? motif : motif.left(point);
    const QString decimal = point < 0 ? QString() : motif.mid(point + 1);

    const int minimumEntier = int(entier.count(u'0'));
    const bool groupes = entier.contains(u' ') || entier.contains(u',');
    int minimumDecimales = 0;
    int maximumDecimales = 0;
    // Each '0' raises the minimum to the count so far, so "#0#" gives a minimum of 2 and a maximum
    // of 3.
    for (const QChar c : decimal) {
        if (c == u'0')
            minimumDecimales = ++maximumDecimales;
        else if (c == u'#')
            ++maximumDecimales;
    }
    // NaN and infinities are written as zero.
    if (!std::isfinite(valeur))
        valeur = 0;

    // Rounded once, to the last decimal of the pattern.
    QString chiffres = QString::number(std::fabs(valeur), 'f', maximumDecimales);
    QString partieEntiere = chiffres;
    QString decimales;
    if (const qsizetype p = chiffres.indexOf(u'.'); p >= 0) {
        partieEntiere = chiffres.left(p);
        decimales = chiffres.mid(p + 1);
    }
    while (decimales.size() > minimumDecimales && decimales.endsWith(u'0'))
        decimales.chop(1);
    // The integer part keeps one digit at least, then is padded to the pattern's '0's: 5 through
    // "00" gives "05".
    while (partieEntiere.size() > 1 && partieEntiere.startsWith(u'0'))
        partieEntiere.remove(0, 1);
    if (partieEntiere.size() < minimumEntier)
        partieEntiere = QString(minimumEntier - partieEntiere.size(), u'0') + partieEntiere;

    if (groupes) {
        QString groupe;
        for (qsizetype i = 0; i < partieEntiere.size(); ++i) {
            // A blank goes before each digit followed by a multiple of three digits: 1234567 gives
            // "1 234 567".
            if (i > 0 && (partieEntiere.size() - i) % 3 == 0)
                groupe += u' ';
            groupe += partieEntiere.at(i);
        }
        partieEntiere = groupe;
    }

    QString texte = partieEntiere;
    if (!decimales.isEmpty())
        texte += locale().decimalPoint() + decimales;
    // Tested on the rounded digits, so -0.04 through "#0.0" rounds to "0.0" and is written without
    // a minus sign.
    const bool zero =
        std::none_of(chiffres.cbegin(), chiffres.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (valeur < 0 && !zero)
        texte.prepend(u'-');
    return texte;
}

}
