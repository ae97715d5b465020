#include "TailleFichierSite.h"
#include "ConnexionFTP.h"
#include "NombreMotif.h"

#include <cmath>

double TailleFichierSite(ConnexionFTP* hConnexion, const QString& chemin)
{
    const qint64 octets = hConnexion ? hConnexion->taille(chemin.trimmed()) : -1;
    return double(octets) / 1024.0;
}

QString TexteTailleSite(double ko)
{
    const QString taille = QStringLiteral("Taille = ");
    if (ko > 1024)
        return taille + LocaleSysteme::nombreMotif(ko / 1024, QStringLiteral("### ### ### ### ###.##")) +
               QStringLiteral(" Mo");
    if (ko >= 1)
        return taille + LocaleSysteme::nombreMotif(std::floor(ko), QStringLiteral("# ##0")) + QStringLiteral(" Ko");
    if (ko >= 0)
        return taille + LocaleSysteme::nombreMotif(std::floor(ko * 1024), QStringLiteral("# ##0")) +
               QStringLiteral(" octets");
    return QStringLiteral("Vous n'êtes plus connecté.");
}
