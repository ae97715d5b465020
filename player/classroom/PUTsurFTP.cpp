#include "PUTsurFTP.h"
#include "CarteLecteurs.h"

namespace {
bool ouvrir(ConnexionFTP& c, const QString& hote, const QString& utilisateur, const QString& motDePasse,
            const QString& dossier)
{
    c.passif = false;
    c.ascii = true;
    c.delais = PUTsurFTP::delais();
    return c.connecter(hote, utilisateur, motDePasse) && c.changerRepertoire(dossier);
}
}

namespace PUTsurFTP {

ConnexionFTP::Delais& delais()
{
    static ConnexionFTP::Delais d{5000, 5000};
    return d;
}

bool PutFtpFile(const QString& hote, const QString& utilisateur, const QString& motDePasse, const QString& dossier,
                const QString& nomDistant, const QString& fichierLocal)
{
    const QString natif = versNatif(fichierLocal);
    if (natif.isEmpty())
        return false;
    ConnexionFTP c;
    const bool fait = ouvrir(c, hote, utilisateur, motDePasse, dossier) && c.envoyer(natif, nomDistant);
    c.fermer();
    return fait;
}

bool CreateDir(const QString& hote, const QString& utilisateur, const QString& motDePasse, const QString& dossier,
               const QString& nouveau)
{
    ConnexionFTP c;
    const bool fait = ouvrir(c, hote, utilisateur, motDePasse, dossier) && c.creerRepertoire(nouveau);
    c.fermer();
    return fait;
}

}
