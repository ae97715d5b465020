#include "LancementProgramme.h"
#include "EcranSansImage.h"
#include "LigneCommande.h"
#include "MonLatte.h"

#include <QLabel>

namespace LancementProgramme {

void lancer(MonLatte& m, const QString& entree)
{
    if (!m.AfPhoto) {
        m.pointeurOccupe(false);
        return;
    }
    m.InhibFocus = true;
    m.FondNoir();
    LigneCommande::lancer(entree); // a program that cannot start is passed over
    if (!EcranSansImage::ceder(m))
        return;
    // The program's window comes to the front as the desktop brings a new
    // window; the player does not take the keyboard back.
    m.pointeurOccupe(false);
    m.Page->setText(QStringLiteral("Prg"));
}

}
