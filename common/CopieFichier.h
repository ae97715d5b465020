#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Copies one file over another, as a Windows file copy did, but safely,
// through the one writer of whole files (RemplacementFichier, whose rules
// hold here: the target's folder reached without following another user's
// link, the temporary beside the target, locked until it takes the name):
// a failed copy never leaves a half file in its place and never destroys
// the file that was there. The copy keeps the source's modification time
// and permission bits. A target whose owner may not write it stands for a
// read-only file: it is refused, and so is a target that is a folder, a
// pipe or a device. A target that is a symbolic link is itself replaced:
// what it names is left untouched. A file replaced keeps its owner and
// group (AttributsFichier). The temporary that a killed copy left is
// removed by `enleverRestes` once it is old, as every replacement's
// leftover is. Paths are native.
class CopieFichier {
public:
    enum class Resultat {
        Copie,
        // The disk (or the space this process may use) is full; nothing
        // changed at the target and the partial copy is gone.
        DisquePlein,
        // Any other failure (source gone, target read-only or a folder,
        // source and target one file...); nothing changed at the target.
        Echec,
    };
    static Resultat copier(const QString& source, const QString& destination, QString* erreur = nullptr);
    // Writes these bytes as the target's whole content, in the same safe way
    // (a file replaced keeps its permission bits; a new one takes those the
    // process's mask leaves).
    static Resultat ecrire(const QByteArray& octets, const QString& destination, QString* erreur = nullptr);
    // True for the errors (errno) of a write that found the disk, or the
    // space this process may use, full: ENOSPC, EFBIG, EDQUOT.
    static bool disquePlein(int codeErreur);
    // Removes from the folder (native) the temporary files that copies and
    // replacements cut short left (a killed process), by
    // RemplacementFichier's rule: the user's own, untouched for an hour,
    // never one a live writer holds, in this process or another. The paths
    // removed.
    static QStringList enleverRestes(const QString& dossierNatif);
};
