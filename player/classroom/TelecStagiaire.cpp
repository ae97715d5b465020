#include "TelecStagiaire.h"
#include "CarteLecteurs.h"
#include "Deroule.h"
#include "EnvoiStagiaires.h"
#include "FichierTexte.h"
#include "HoteStagiaires.h"
#include "PUTsurFTP.h"
#include "ReglagesVuzaz.h"
#include "ServeurVuzaz.h"

#include <QPointer>
#include <QWidget>

namespace {
// Counts the commands, so that the result of an upload learns whether the
// marker was set aside after its command was given.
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

void TelecStagiaire(HoteStagiaires& h, QString& chose)
{
    if (chose != u"End" && chose != u"BLOC" && chose != u"DEBLOC") {
        if (h.ataAffiche().isEmpty())
            h.definirAta(AtaDuChemin(h.cheminVues()));
        chose = h.ataAffiche() + u'\\' + chose;
    }
    const int numero = ++numeroCommande();
    const QString natif = versNatif(h.fichierCommandes());
    const bool ecrit = !natif.isEmpty() && FichierTexte::ecrireLignes(natif, {chose + u'$'});
    if (!ecrit) {
        EnvoiStagiaires::courant().oublierAttente();
        h.marquerStagiaires(false);
        return;
    }
    EnvoiStagiaires::Envoi e;
    const ReglagesVuzaz& r = h.reglages();
    e.hote = r.serveur;
    e.utilisateur = r.utilisateur;
    e.motDePasse = r.motDePasse;
    e.dossier = r.salle;
    e.nomDistant = ServeurVuzaz::nomFicVue;
    e.fichier = natif;
    e.delais = PUTsurFTP::delais();
    // The upload ends later: the window may be gone by then.
    const QPointer<QWidget> garde(h.fenetre());
    e.resultat = [garde, &h, numero](bool envoye) {
        if (garde && numero > dernierOublie())
            h.marquerStagiaires(envoye);
    };
    EnvoiStagiaires::courant().envoyer(std::move(e));
}

void OublieResultatsStagiaires()
{
    dernierOublie() = numeroCommande();
}

void FinEnvoisStagiaires(std::function<void(bool)> suite)
{
    const ConnexionFTP::Delais& d = PUTsurFTP::delais();
    EnvoiStagiaires::courant().finir(std::max(d.connexionMs, d.silenceMs) + 1000, std::move(suite));
}
