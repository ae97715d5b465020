/*
 * Copies a list of named files from a source folder to a destination and tallies the copies, the
 * failures and why the run stopped in a Bilan. executer resolves every name through the drive map
 * once, up front, and notes which destination files existed before the run. It then keeps a
 * per-run table of names it created, so that two names differing only in case land on the same
 * file. copierUn is the single-file path and resolves each side on its own.
 */
#include "MiseAJourDossier.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"

#include <QFileInfo>
#include <QHash>

CopieFichier::Resultat MiseAJourDossier::copierUn(const QString& source, const QString& destination, const QString& nom)
{
    // Each side is joined and then mapped to native form; an empty result on either side, or an
    // empty name, gives Echec without touching the disk.
    const QString de = versNatif(CheminWindows::joindre(source, nom));
    const QString vers = versNatif(CheminWindows::joindre(destination, nom));
    if (nom.isEmpty() || de.isEmpty() || vers.isEmpty())
        return CopieFichier::Resultat::Echec;
    return CopieFichier::copier(de, vers);
}

MiseAJourDossier::Bilan MiseAJourDossier::executer(const QString& source, const QString& destination,
                                                   const QStringList& noms, const CarteLecteurs& carte,
                                                   const std::function<bool(int)>& avant,
                                                   const std::function<void(int)>& apres)
{
    Bilan bilan;
    // What copies killed in the middle left at the destination goes first.
    CopieFichier::enleverRestes(carte.versNatif(destination));
    const QStringList de = carte.versNatifs(source, noms);
    const QList<QFileInfo> vers = carte.infosNatives(destination, noms);
    // presents[i] records whether the destination file existed before any copy of this run; below,
    // it decides whether an earlier copy of the same folded name may redirect the target.
    QList<bool> presents;
    presents.reserve(vers.size());
    for (const QFileInfo& v : vers)
        presents << (!v.filePath().isEmpty() && v.exists());
    // A name missing at the destination when the run began may since have
    // been made by this run under another case: a lookup made now would
    // find that file, so the copy goes over it.
    QHash<QString, QString> faitsCeTour;
    for (int i = 0; i < noms.size(); ++i) {
        if (avant && !avant(i)) {
            bilan.fin = Fin::Arretee;
            bilan.index = i;
            return bilan;
        }
        const QString& nom = noms.at(i);
        QString cible = vers.at(i).filePath();
        const QString plie = nom.toCaseFolded();
        // Example: noms holds "A1.jpg" and then "a1.JPG", and neither is at the destination. The
        // first copy stores its path under the folded "a1.jpg", and the second copy writes to that
        // path instead of its own resolved one.
        if (!presents.at(i) && !cible.isEmpty())
            cible = faitsCeTour.value(plie, cible);
        const CopieFichier::Resultat r = nom.isEmpty() || de.at(i).isEmpty() || cible.isEmpty()
                                             ? CopieFichier::Resultat::Echec
                                             : CopieFichier::copier(de.at(i), cible);
        switch (r) {
        case CopieFichier::Resultat::Copie:
            ++bilan.copies;
            // Only the first successful copy of a folded name is recorded, so every later
            // duplicate keeps pointing at that same file.
            if (!presents.at(i) && !faitsCeTour.contains(plie))
                faitsCeTour.insert(plie, cible);
            break;
        // This case returns before apres, so the progress never counts the file at index.
        case CopieFichier::Resultat::DisquePlein:
            bilan.fin = Fin::DisquePlein;
            bilan.index = i;
            return bilan;
        case CopieFichier::Resultat::Echec: bilan.echecs << nom; break;
        }
        if (apres)
            apres(i);
    }
    return bilan;
}
