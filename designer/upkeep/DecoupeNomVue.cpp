/*
 * Splits a view name into a prefix and a number, reading the number with a lenient decimal scan.
 */
#include "DecoupeNomVue.h"

qint64 ValeurNumerique(const QString& texte)
{
    qint64 valeur = 0;
    bool negatif = false;
    bool signe = false;
    for (const QChar c : texte) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // A sign is taken only before any digit or other sign, and blanks anywhere are skipped, so
        // " - 1 2" gives -12.
        if (!signe && valeur == 0 && (c == u'-' || c == u'+')) {
            signe = true;
            negatif = c == u'-';
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        signe = true;
        // Past 10^14, further digits are still read but not added, which keeps the value below
        // 10^15.
        if (valeur < 100000000000000LL)
            valeur = valeur * 10 + (c.unicode() - u'0');
    }
    return negatif ? -valeur : valeur;
}

NomVue DecoupeNomVue(const QString& nom)
{
    NomVue v;
    if (nom.isEmpty())
        return v;
    if (nom[0] == u'0')
        v.prefixe = nom.size() > 1 && nom[1] == u'0' ? QStringLiteral("00") : QStringLiteral("0");
    else if (!nom[0].isDigit() || nom[0] > u'9')
        v.prefixe = nom.left(1);
    v.numero = ValeurNumerique(nom.mid(v.prefixe.size()));
    return v;
}
