#pragma once
#include <QByteArray>
#include <QString>

// What a file on disk held when it was last read or written: whether it
// existed, its size and a digest of its bytes, so that a change made
// meanwhile by another window or program (a course file rewritten by an
// upkeep tool) can be told from the file as it was read. A file rewritten
// with the same bytes counts as unchanged.
struct EmpreinteFichier {
    bool existe = false;
    qint64 taille = -1;
    QByteArray condense;

    // The print of the file at that path (Windows form); an absent or
    // unreadable file gives the print of no file.
    static EmpreinteFichier de(const QString& cheminWindows);
    // Same bytes (or both absent).
    bool memeContenu(const EmpreinteFichier& autre) const;
};
