#pragma once
#include "LimitesCours.h"

#include <QString>
#include <QStringList>

// The course file that the trainer steps through in the console's manual
// mode: its entries, in file order, empty lines included, and the ATA code
// of its views folder (line 1).
struct DerouleManuel {
    // The most entries a course holds (slots 0 to 600).
    static constexpr int MaxEntrees = LimitesCours::MaxEntrees;

    QStringList entrees;
    // Empty when line 1 gives no code (the caller keeps its own).
    QString ata;
    // More than MaxEntrees entries: only the first MaxEntrees are kept and
    // no ATA code is taken from the file.
    bool tropDeVues = false;

    // Reads a course file (native or Windows path); an unreadable or empty
    // file gives no entries.
    static DerouleManuel lire(const QString& fichier);
    // The path as a dialog or a command line gives it, without the pair of
    // quotes that may surround it.
    static QString sansGuillemets(const QString& chemin);
};
