#include "RenvoiCours.h"
#include "EcranSansImage.h"
#include "EntreeDeroule.h"
#include "MonLatte.h"

#include <QLabel>

namespace RenvoiCours {

void ouvrir(MonLatte& m, const QString& entree)
{
    m.InhibFocus = true;
    m.pointeurOccupe(false);
    m.Page->setText(QStringLiteral("Fin"));
    EcranSansImage::effacerCadres(m);
    m.NF = EntreeDeroule::coursSuivant(entree, LongueurNF);
    m.AfficheMenu(true);
    m.CC = true;
    m.OuvreVuzaz();
}

}
