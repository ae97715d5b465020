/*
 * Moves one file between a local folder and the server through EchangesExplorateur, after turning
 * the folder and the name into a native local path. When that path comes out empty, no transfer
 * starts and fin still gets false.
 */
#include "TransfertFichier.h"
#include "CarteLecteurs.h"
#include "EchangesExplorateur.h"
#include "ListeFTP.h"

namespace TransfertFichier {

namespace {
void refuser(EchangesExplorateur& echanges, std::function<void(bool)> fin)
{
    // Queued on the exchanges object, so fin runs later from the event loop and never inside the
    // caller.
    QMetaObject::invokeMethod(&echanges, [fin = std::move(fin)] { fin(false); }, Qt::QueuedConnection);
}
}

QString cheminLocal(const QString& dossierWindows, const QString& nom)
{
    const QString dossier = versNatif(dossierWindows);
    // Empty when the folder maps to no drive; the name itself is then joined and checked by
    // ListeFTP::cheminLocal.
    if (dossier.isEmpty())
        return QString();
    return ListeFTP::cheminLocal(dossier, nom);
}

void telecharger(EchangesExplorateur& echanges, const QString& cheminServeur, const QString& dossierWindows,
                 const QString& nom, std::function<void(bool)> fin)
{
    const QString local = cheminLocal(dossierWindows, nom);
    if (local.isEmpty())
        return refuser(echanges, std::move(fin));
    // Only the result's success flag is passed on.
    echanges.recevoir(cheminServeur, local, [fin = std::move(fin)](const auto& r) { fin(r.reussi); });
}

void envoyer(EchangesExplorateur& echanges, const QString& dossierWindows, const QString& nom,
             const QString& cheminServeur, std::function<void(bool)> fin)
{
    const QString local = cheminLocal(dossierWindows, nom);
    if (local.isEmpty())
        return refuser(echanges, std::move(fin));
    echanges.envoyer(local, cheminServeur, [fin = std::move(fin)](const auto& r) { fin(r.reussi); });
}

}
