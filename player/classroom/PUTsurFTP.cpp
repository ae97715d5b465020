#include "PUTsurFTP.h"
#include "CarteLecteurs.h"

namespace {
bool ouvrir(ConnexionFTP& c, const QString& hote, const QString& utilisateur, const QString& motDePasse,
            const QString& dossier, const ConnexionFTP::Delais& delais)
{
    c.passif = false;
    c.ascii = true;
    c.delais = delais;
    return c.connecter(hote, utilisateur, motDePasse) && c.changerRepertoire(dossier);
}
}

namespace PUTsurFTP {

ConnexionFTP::Delais& delais()
{
    static ConnexionFTP::Delais d{5000, 5000};
    return d;
}

EchangesServeur::Compte compte(const QString& hote, const QString& utilisateur, const QString& motDePasse,
                               const ConnexionFTP::Delais& delais)
{
    EchangesServeur::Compte c;
    c.hote = hote;
    c.utilisateur = utilisateur;
    c.motDePasse = motDePasse;
    c.passif = false;
    c.ascii = true;
    c.delais = delais;
    c.connexionParCommande = true;
    return c;
}

bool PutFtpFile(const QString& hote, const QString& utilisateur, const QString& motDePasse, const QString& dossier,
                const QString& nomDistant, const QString& fichierLocal)
{
    const QString natif = versNatif(fichierLocal);
    if (natif.isEmpty())
        return false;
    return PutFtpFileNatif(hote, utilisateur, motDePasse, dossier, nomDistant, natif, delais());
}

bool PutFtpFileNatif(const QString& hote, const QString& utilisateur, const QString& motDePasse,
                     const QString& dossier, const QString& nomDistant, const QString& fichierNatif,
                     const ConnexionFTP::Delais& delais, const std::atomic<bool>* arret)
{
    ConnexionFTP c;
    if (arret) {
        const auto attente = c.pendantAttente;
        c.pendantAttente = [&c, arret, attente] {
            if (*arret)
                c.annuler();
            else if (attente)
                attente();
        };
        if (*arret)
            return false;
    }
    const bool fait = ouvrir(c, hote, utilisateur, motDePasse, dossier, delais) && c.envoyer(fichierNatif, nomDistant);
    c.fermer();
    return fait;
}

bool CreateDir(const QString& hote, const QString& utilisateur, const QString& motDePasse, const QString& dossier,
               const QString& nouveau)
{
    ConnexionFTP c;
    const bool fait = ouvrir(c, hote, utilisateur, motDePasse, dossier, delais()) && c.creerRepertoire(nouveau);
    c.fermer();
    return fait;
}

}
