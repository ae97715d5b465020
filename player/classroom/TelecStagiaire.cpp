#include "TelecStagiaire.h"
#include "CarteLecteurs.h"
#include "Deroule.h"
#include "FichierTexte.h"
#include "MonLatte.h"
#include "PUTsurFTP.h"
#include "ServeurVuzaz.h"
#include "Variables.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace {
// Counts the commands, so that one learns after its yield whether a later
// one was sent meanwhile.
int& numeroCommande()
{
    static int n = 0;
    return n;
}
}

void TelecStagiaire(MonLatte& m, QString& chose)
{
    if (chose != u"End" && chose != u"BLOC" && chose != u"DEBLOC") {
        if (m.Ata.isEmpty())
            m.Ata = AtaDuChemin(m.Chemin);
        chose = m.Ata + u'\\' + chose;
    }
    const int numero = ++numeroCommande();
    const QString natif = versNatif(m.TeleCom);
    const bool ecrit = !natif.isEmpty() && FichierTexte::ecrireLignes(natif, {chose + u'$'});

    const QPointer<MonLatte> garde(&m);
    QCoreApplication::processEvents();
    if (!garde || numero != numeroCommande())
        return;
    if (!ecrit) {
        m.Istag->hide();
        return;
    }
    const bool envoye = PUTsurFTP::PutFtpFile(Variables::sServeur, Variables::sUtilisateur, Variables::sMotDePasse,
                                              Variables::sSalle, ServeurVuzaz::nomFicVue, m.TeleCom);
    if (!garde)
        return;
    m.Istag->setVisible(envoye);
}
