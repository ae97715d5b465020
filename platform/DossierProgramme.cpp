/*
 * Builds the program folder's Windows path from the application name; natif and fichier both start
 * from windows().
 */
#include "DossierProgramme.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"

namespace DossierProgramme {

QString nomApplication()
{
    const QString nom = qEnvironmentVariable("TAVELINX_APPNOM");
    // An empty variable counts as unset and gives "Tavelinx".
    return nom.isEmpty() ? QStringLiteral("Tavelinx") : nom;
}

QString windows()
{
    return QStringLiteral("C:\\") + nomApplication() + QStringLiteral("\\Vuzaz\\Programmes");
}

QString natif()
{
    return versNatif(windows());
}

QString fichier(const QString& nom)
{
    return CheminWindows::joindre(windows(), nom);
}

}
