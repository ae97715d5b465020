#include "TransfertFichier.h"
#include "CarteLecteurs.h"
#include "EtatFTP.h"
#include "ListeFTP.h"
#include "clsFTP.h"

namespace TransfertFichier {

QString cheminLocal(const QString& dossierWindows, const QString& nom)
{
    const QString dossier = versNatif(dossierWindows);
    if (dossier.isEmpty())
        return QString();
    return ListeFTP::cheminLocal(dossier, nom);
}

bool telecharger(const QString& cheminServeur, const QString& dossierWindows, const QString& nom)
{
    clsFTP* ftp = EtatFTP::programme().oFTP.get();
    const QString local = cheminLocal(dossierWindows, nom);
    return ftp && !local.isEmpty() && ftp->DownloadFichier(cheminServeur, local);
}

bool envoyer(const QString& dossierWindows, const QString& nom, const QString& cheminServeur)
{
    clsFTP* ftp = EtatFTP::programme().oFTP.get();
    const QString local = cheminLocal(dossierWindows, nom);
    return ftp && !local.isEmpty() && ftp->UploadFichier(local, cheminServeur);
}

}
