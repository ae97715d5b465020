#include "TelecStagiaire.h"
#include "CarteLecteurs.h"
#include "Deroule.h"
#include "EnvoiStagiaires.h"
#include "FichierTexte.h"
#include "MonLatte.h"
#include "PUTsurFTP.h"
#include "ServeurVuzaz.h"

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
// The commands up to this number no longer touch the marker.
int& dernierOublie()
{
    static int n = 0;
    return n;
}
}

void TelecStagiaire(MonLatte& m, QString& chose)
{
    if (chose != u"End" && chose != u"BLOC" && chose != u"DEBLOC") {
        if (m.Ata.isEmpty())
            m.Ata = AtaDuChemin(m.navigation().chemin());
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
        EnvoiStagiaires::courant().oublierAttente();
        m.Istag->hide();
        return;
    }
    EnvoiStagiaires::Envoi e;
    const ReglagesVuzaz& r = m.reglages();
    e.hote = r.serveur;
    e.utilisateur = r.utilisateur;
    e.motDePasse = r.motDePasse;
    e.dossier = r.salle;
    e.nomDistant = ServeurVuzaz::nomFicVue;
    e.fichier = natif;
    e.delais = PUTsurFTP::delais();
    e.resultat = [garde, numero](bool envoye) {
        if (garde && numero > dernierOublie())
            garde->Istag->setVisible(envoye);
    };
    EnvoiStagiaires::courant().envoyer(std::move(e));
}

void OublieResultatsStagiaires()
{
    dernierOublie() = numeroCommande();
}

bool FinEnvoisStagiaires()
{
    const ConnexionFTP::Delais& d = PUTsurFTP::delais();
    return EnvoiStagiaires::courant().terminer(std::max(d.connexionMs, d.silenceMs) + 1000);
}
