#include "TelecStagiaire.h"
#include "CarteLecteurs.h"
#include "Deroule.h"
#include "FichierTexte.h"
#include "MonLatte.h"

#include <QCoreApplication>
#include <QLabel>

void TelecStagiaire(MonLatte& m, QString& chose)
{
    if (chose != u"End" && chose != u"BLOC" && chose != u"DEBLOC") {
        if (m.Ata.isEmpty())
            m.Ata = AtaDuChemin(m.Chemin);
        chose = m.Ata + u'\\' + chose;
    }
    const QString natif = versNatif(m.TeleCom);
    if (!natif.isEmpty())
        FichierTexte::ecrireLignes(natif, {chose + u'$'});
    QCoreApplication::processEvents();
    m.Istag->hide();
}
