/*
 * Walks a folder tree depth first through the recursive Parcours::dossier, collecting matching
 * files into a caller-owned Etat and deleting resume files when asked. Parcours holds the run's
 * fixed settings and pointers to the caller's state and callbacks, so every recursive call shares
 * one count and one capacity check. The first non-Complete Bilan from any level stops the whole
 * walk and is returned as it is.
 */
#include "RechercheFichiers.h"
#include "CarteLecteurs.h"
#include "MotifFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString RechercheFichiers::nomReprise = QStringLiteral("Last.txt");

namespace {
struct Parcours {
    QStringList filtres;
    bool effacer = false;
    qsizetype capacite = 0;
    RechercheFichiers::Etat* etat = nullptr;
    const std::function<bool()>* chaqueDossier = nullptr;
    const std::function<void(const RechercheFichiers::Etat&)>* chaqueFichier = nullptr;

    // `natif` is the folder's native path: mapped once for the first folder,
    // then built from the names the listing gave, so that the walk asks
    // nothing of the drive layer below its start.
    RechercheFichiers::Bilan dossier(const QString& windows, const QString& natif)
    {
        using Fin = RechercheFichiers::Fin;
        // The check runs on entering each folder, before it is read, so a stop takes effect at the
        // next folder boundary; an empty callback never stops the walk.
        if (*chaqueDossier && !(*chaqueDossier)())
            return {Fin::Interrompue, QString()};
        const QDir d(natif);
        if (natif.isEmpty() || !d.exists() || !d.isReadable())
            return {Fin::Echec, QStringLiteral("Chemin d'accès introuvable : %1").arg(windows)};
        // A root such as "C:\" already ends with a backslash, so nothing is added; "C:\Vues" gets
        // one, which gives entries like "C:\Vues\x.jpg".
        const QString base = windows.size() <= 3 ? windows : windows + u'\\';
        const QFileInfoList sous = d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                   QDir::Name | QDir::IgnoreCase);
        // Subfolders are walked from the last name back to the first. Each child's native path
        // comes from the listing, not from the drive map.
        for (qsizetype n = sous.size(); n > 0; --n) {
            const RechercheFichiers::Bilan b = dossier(base + sous[n - 1].fileName(), sous[n - 1].filePath());
            if (b.fin != Fin::Complete)
                return b;
        }
        const QFileInfoList fichiers = d.entryInfoList(filtres, QDir::Files | QDir::NoDotAndDotDot,
                                                       QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& f : fichiers) {
            // Capacity is checked before a file is added, so the list holds at most capacite
            // entries; with capacite 0, the first matching file stops the walk.
            if (etat->trouves.size() >= capacite)
                return {Fin::ListePleine, QString()};
            const QString entree = base + f.fileName();
            etat->trouves << entree;
            // Sizes are accumulated in bytes divided by 1024, so a 2048-byte file adds 2.0.
            etat->ko += double(f.size()) / 1024.0;
            if (*chaqueFichier)
                (*chaqueFichier)(*etat);
            // The comparison is exact and case-sensitive, so "last.txt" is counted but kept. A
            // deleted resume file was already added to trouves and reported to chaqueFichier.
            if (effacer && f.fileName() == RechercheFichiers::nomReprise) {
                QFile fichier(f.filePath());
                if (!fichier.remove())
                    return {Fin::Echec, QStringLiteral("%1 : %2").arg(entree, fichier.errorString())};
            }
        }
        return {Fin::Complete, QString()};
    }
};
}

RechercheFichiers::Bilan RechercheFichiers::parcourir(const QString& dossier, const QString& motif,
                                                      bool effacerReprises, Etat& etat,
                                                      const std::function<bool()>& chaqueDossier,
                                                      const std::function<void(const Etat&)>& chaqueFichier,
                                                      qsizetype capacite, const QString& natif)
{
    Parcours p;
    p.filtres = MotifFichier::filtres(motif);
    p.effacer = effacerReprises;
    p.capacite = capacite;
    p.etat = &etat;
    p.chaqueDossier = &chaqueDossier;
    p.chaqueFichier = &chaqueFichier;
    // An empty natif means the caller did not map the start folder, so it is mapped here, once.
    return p.dossier(dossier, natif.isEmpty() ? versNatif(dossier) : natif);
}
