/*
 * Builds the FTP account the trainee-screen uploads use. It also holds the shared default
 * time-outs, 5000 each.
 */
#include "PUTsurFTP.h"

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
    // Active mode, ASCII and one connection per command are fixed here; only the host, login,
    // password and time-outs vary.
    c.passif = false;
    c.ascii = true;
    c.delais = delais;
    c.connexionParCommande = true;
    return c;
}
}
