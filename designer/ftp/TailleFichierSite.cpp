/*
 * Converts a server byte count to Ko, then that Ko value to a size text; a negative value stands
 * for a file that could not be read.
 */
#include "TailleFichierSite.h"
#include "NombreMotif.h"

#include <algorithm>
#include <cmath>

double TailleFichierSite(qint64 octets)
{
    // Any negative count is clamped to -1 byte, about -0.001 Ko, and TexteTailleSite reads that as
    // the disconnected case.
    return double(std::max<qint64>(octets, -1)) / 1024.0;
}

QString TexteTailleSite(double ko)
{
    const QString taille = QStringLiteral("Taille = ");
    if (ko > 1024)
        return taille + LocaleSysteme::nombreMotif(ko / 1024, QStringLiteral("### ### ### ### ###.##")) +
               QStringLiteral(" Mo");
    if (ko >= 1)
        return taille + LocaleSysteme::nombreMotif(std::floor(ko), QStringLiteral("# ##0")) + QStringLiteral(" Ko");
    // Multiplying by 1024 gives back bytes: 0.5 Ko reads as 512 octets.
    if (ko >= 0)
        return taille + LocaleSysteme::nombreMotif(std::floor(ko * 1024), QStringLiteral("# ##0")) +
               QStringLiteral(" octets");
    return QStringLiteral("Vous n'êtes plus connecté.");
}
