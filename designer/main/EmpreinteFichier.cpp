/*
 * Builds a print of a file and compares two prints. de() opens the name as an ordinary file and
 * uses fstat on that open handle, so size and date describe the file actually opened. When the
 * known print cannot settle the question, it digests the bytes with SHA-256 in 64 KiB blocks,
 * never past octetsLus. memeContenu counts prints as equal only when both carry the same non-empty
 * digest and size, or when both files are absent.
 */
#include "EmpreinteFichier.h"
#include "CarteLecteurs.h"
#include "FichierTexte.h"

#include <QCryptographicHash>
#include <QFile>

#include <limits>
#include <sys/stat.h>

qint64 EmpreinteFichier::octetsLus()
{
    return FichierTexte::octetsMax;
}

EmpreinteFichier EmpreinteFichier::de(const QString& cheminWindows, const EmpreinteFichier* connue)
{
    EmpreinteFichier e;
    if (cheminWindows.isEmpty())
        return e;
    QFile f;
    e.refus = FichierOrdinaire::ouvrir(f, versNatif(cheminWindows), std::numeric_limits<qint64>::max());
    // Something is at the name but unread: it exists, with no size and no digest.
    if (e.refus == FichierOrdinaire::Refus::PasUnFichier) {
        e.existe = true;
        return e;
    }
    struct stat etat {};
    if (e.refus != FichierOrdinaire::Refus::Aucun || ::fstat(f.handle(), &etat) != 0)
        return e;
    e.existe = true;
    e.taille = etat.st_size;
    // 2 s and 5 ns give 2000000005.
    e.date = qint64(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec;
    // A different size already proves a change, so the file is not read.
    if (connue && connue->existe && connue->taille != e.taille)
        return e;
    if (connue && connue->existe && connue->date == e.date && !connue->condense.isEmpty()) {
        e.condense = connue->condense;
        return e;
    }
    // No digest past the bound; memeContenu then never reports the file unchanged.
    if (e.taille > octetsLus())
        return e;
    QCryptographicHash h(QCryptographicHash::Sha256);
    char bloc[64 * 1024];
    qint64 total = 0;
    for (;;) {
        const qint64 lus = f.read(bloc, sizeof bloc);
        // A read error gives the print of no file.
        if (lus < 0)
            return EmpreinteFichier();
        if (lus == 0)
            break;
        total += lus;
        // Grown past the bound while read: told changed by its size.
        if (total > octetsLus()) {
            e.taille = total;
            return e;
        }
        h.addData(QByteArrayView(bloc, lus));
    }
    e.taille = total;
    e.condense = h.result();
    return e;
}

bool EmpreinteFichier::memeContenu(const EmpreinteFichier& autre) const
{
    if (existe != autre.existe)
        return false;
    if (!existe)
        return true;
    if (refus != autre.refus)
        return false;
    // A file too large to read is never the same as another.
    return taille == autre.taille && !condense.isEmpty() && condense == autre.condense;
}
