#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

class CarteLecteurs;

// Which files of a source folder are to be copied to the same folder on
// another drive: those missing at the destination, and those whose source
// copy is newer than the destination's by more than the margin (0.002 day,
// 172.8 seconds, which covers the coarse clocks of removable disks). Dates
// are taken to the second, as Windows gave them. The resume file "Last.txt"
// (that exact name) is never listed: each machine keeps its own. Folders
// are Windows paths; only the files named in the list are looked at.
class ComparaisonDossiers {
public:
    static constexpr qint64 margeMs = 172800;
    static const QString fichierReprise;

    // Whether the two folders are compared at all: not on one drive, not
    // with both lists empty, not from a drive's root, and, unless the paths
    // may differ (`cheminsDifferents`), only for the same path on both drives.
    static bool comparables(const QString& source, const QString& destination, bool cheminsDifferents,
                            bool listesVides);

    struct Resultat {
        QStringList noms;   // to copy, in the order of the source list
        int absents = 0;    // of which missing at the destination
        // Source files that can be neither compared nor copied: the listed
        // names holding a backslash, in list order, then the files of the source
        // folder whose names are not UTF-8 (FichiersDossier::illisibles).
        QStringList nonCopiables;
    };
    // Looks at each named file of the source folder in turn, each name
    // found in its folder without regard to case through `carte`. A file
    // whose date cannot be read is left out. Each folder is listed at most
    // once, so the cost grows with the number of names; it touches no
    // widget and may run on any thread, on a map that no one changes meanwhile.
    static Resultat comparer(const QString& source, const QString& destination, const QStringList& fichiers,
                             const CarteLecteurs& carte);

    // True when a source dated `source` replaces a destination dated `destination`.
    static bool plusRecente(const QDateTime& source, const QDateTime& destination);
    // The same for dates in seconds since the epoch.
    static bool plusRecente(qint64 source, qint64 destination);
};
