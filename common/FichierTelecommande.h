#pragma once
#include "PassageEssai.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CarteLecteurs;

// The remote-control file through which the player tells the instructor's
// console where the running course stands: five lines, Windows-1252, each
// ended by CR LF:
//   1 the ATA code, 2 the current entry, 3 the number of entries (" 42 "),
//   4 the next entry (empty at the last entry), 5 the index of the current
//   entry from 0 (" 5 ").
// The player rewrites it whole at each entry it shows; the console reads it
// and never writes it. The new content replaces the old one in one step, so
// the console never meets a half-written file. During the player's start-up
// test the file holds the one line "Hello".
//
// Paths are in Windows form (or native); a relative path is taken from the
// program folder.
class FichierTelecommande {
public:
    struct Position {
        QString ata;
        QString entree;
        int vues = 0;
        QString suivante;
        int etape = 0;
    };

    // What a read gives, told apart as the console reacts to each case.
    enum class Etat {
        Lu,         // five lines read
        Absent,     // no such file, or a path that names no file
        Incomplet,  // fewer than five lines (the "Hello" of the test among them)
        Illisible,  // the file is there but cannot be read
    };
    struct Lecture {
        Etat etat = Etat::Absent;
        // The lines as read, untrimmed (five when `etat` is Lu).
        QStringList lignes;
        // Why the file could not be read (Illisible), as the system said it.
        QString erreur;
        QString ata() const { return lignes.value(0); }
        QString entree() const { return lignes.value(1); }
        QString vues() const { return lignes.value(2); }
        QString suivante() const { return lignes.value(3); }
        QString etape() const { return lignes.value(4); }
        // Line 3 as a whole number; no value when it is not a number.
        std::optional<int> vuesEnNombre() const;
        // Line 5's leading number, rounded (0 when it holds none).
        int etapeEnNombre() const;
    };

    static QStringList lignes(const Position& position);
    // The native path of `chemin`, found on the drive map by looking each
    // level of it up on the disk: a folder on a slow share makes it slow,
    // so the programs find it off their window's thread. Empty for an empty
    // path or one that names no file.
    static QString natif(const QString& chemin);
    // The same on `carte`, a map that no one changes meanwhile, from any
    // thread; `passage`, when set, is called first with `chemin`.
    static QString natif(const QString& chemin, const CarteLecteurs& carte,
                         const std::function<void(const QString&)>& passage);
    // Test hook: where the tests hold or count the lookups of the file's native path,
    // called with the path before each lookup.
    using Passage = PassageEssai<FichierTelecommande, const QString&>;

    // Writes the five lines; false when the file could not be written.
    static bool ecrire(const QString& chemin, const Position& position);
    // The same, the test and the deletion below for a path already made
    // native (natif()), taken as it is: they touch nothing but that file,
    // its folder reached as RemplacementFichier reaches it (never through
    // a link another user planted on the way), and may run on any thread.
    // `erreur`, when given, says why a write or a test failed, in French
    // (RaisonFichier).
    static bool ecrireNatif(const QString& cheminNatif, const Position& position, QString* erreur = nullptr);
    static bool testerLienNatif(const QString& cheminNatif, QString* erreur = nullptr);
    static int effacerNatif(const QString& cheminNatif, int maxEssais = 1001);
    static Lecture lire(const QString& chemin);
    // The same for a path already made native (natif()), which is taken as
    // it is.
    static Lecture lireNatif(const QString& cheminNatif);

    // The start-up test of the link: writes the single line "Hello", reads
    // it back; false on any failure (empty path and missing folder included).
    // The file is left holding "Hello".
    static bool testerLien(const QString& chemin);

    // Deletes the file, trying again until it is gone, at most `maxEssais`
    // times back to back. Answers the attempts made: 1 for a file that was
    // not there, 2 for one deleted, `maxEssais` for one that stays; 0 for an
    // empty path, which deletes nothing.
    static int effacer(const QString& chemin, int maxEssais = 1001);
};
