/*
 * Turns a local file's byte count into the size text of the tooltip label and the log, choosing
 * Mo, Ko or bytes by comparing the Ko value with 1024 and then with 1.
 */
#include "TailleFichierLocal.h"
#include "NombreMotif.h"

#include <cmath>

QString TexteTailleLocal(qint64 octets)
{
    const QString taille = QStringLiteral("Taille = ");
    const double ko = double(octets) / 1024.0;
    // The test is strictly above: 1 048 576 bytes is exactly 1024 Ko and stays in Ko, while 3 000
    // 000 bytes is 2929.69 Ko, that is 2.86 Mo, which rounds to 3.
    if (ko > 1024)
        return taille + LocaleSysteme::nombreMotif(std::round(ko / 1024), QStringLiteral("### ### ### ### ###")) +
               QStringLiteral(" Mo");
    if (ko >= 1)
        return taille + LocaleSysteme::nombreMotif(std::floor(ko), QStringLiteral("### ### ### ### ##0")) +
               QStringLiteral(" Ko");
    return taille + LocaleSysteme::nombreMotif(double(octets), QStringLiteral("### ### ### ### ##0")) +
           QStringLiteral(" octets");
}
