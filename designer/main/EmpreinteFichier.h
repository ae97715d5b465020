#pragma once
#include "FichierOrdinaire.h"

#include <QByteArray>
#include <QString>

// What a file on disk held when it was last read or written: whether it
// existed, whether it was an ordinary file, its size, its date and a digest
// of its bytes, so that a change made meanwhile by another window or program
// (a course file rewritten by an upkeep tool) can be told from the file as
// it was read. A file rewritten with the same bytes counts as unchanged.
// The file is opened only as an ordinary file (FichierOrdinaire: a named
// pipe, a device or a folder is refused at once, unread) and at most
// `octetsLus` bytes of it are ever read: a larger file is told changed by
// its size alone.
struct EmpreinteFichier {
    // The largest file whose bytes are read for the digest.
    static qint64 octetsLus();

    bool existe = false;
    // Refus::PasUnFichier when the name is no longer an ordinary file.
    FichierOrdinaire::Refus refus = FichierOrdinaire::Refus::Introuvable;
    qint64 taille = -1;
    qint64 date = -1;    // last change, in nanoseconds since the epoch
    QByteArray condense; // empty when the file was too large to read

    // The print of the file at that path (Windows form); an absent or
    // unreadable file gives the print of no file. With `connue`, a file of
    // another size is not read at all, and a file of the same size and date
    // takes that print's digest unread.
    static EmpreinteFichier de(const QString& cheminWindows, const EmpreinteFichier* connue = nullptr);
    // Same bytes (or both absent).
    bool memeContenu(const EmpreinteFichier& autre) const;
    // Something is at the name, but no ordinary file: a pipe, a device, a folder.
    bool pasUnFichier() const { return refus == FichierOrdinaire::Refus::PasUnFichier; }
};
