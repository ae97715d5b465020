#pragma once
#include <QString>
#include <QStringList>

// A course sequence: the views folder (line 1 of a course file, without a
// closing backslash) and the ordered entries (the following lines). Course
// files are Windows-1252 text with CR LF after every line; nothing in them
// is escaped.
struct Deroule {
    QString chemin;
    QStringList entrees;

    struct Lecture;
    enum class Ecriture { Ecrit, RienAEcrire, Echec };

    // Reads a course file (a Windows path, or a native one). Line 1 comes
    // back whole, every further line unchanged, blanks and empty lines kept;
    // at most `maxEntrees` entries when it is not negative (the lines past
    // them are not even cut out of the file).
    static Lecture lire(const QString& fichier, int maxEntrees = -1);

    // The lines a course file gets: `chemin` as held, then every entry but
    // the empty ones and those of a single blank, in capitals by the locale
    // unless the second character is ":".
    static QStringList lignes(const QString& chemin, const QStringList& entrees);
    // Writes a course file: nothing at all when the entries or the file name
    // are empty; otherwise the whole file or, on failure, the previous file
    // left as it was.
    static Ecriture ecrire(const QString& fichier, const QString& chemin, const QStringList& entrees,
                           QString* erreur = nullptr);
};

struct Deroule::Lecture {
    Deroule deroule;
    // The file could not be opened or read: nothing was read.
    bool illisible = false;
    // The file holds no line at all (not even the views folder).
    bool vide = false;
    // The file holds more entries than were asked for; those are kept.
    bool entreesEnTrop = false;
    // Something is wrong: unreadable or empty file, or a views folder that
    // does not exist. The entries read so far are kept.
    bool defaut = false;
    QString erreur;
};

// The ATA code of a views folder: the 2 to 4 characters after its last
// backslash; empty when it has none such.
QString AtaDuChemin(const QString& chemin);
// The ATA code of a course: from its views folder, else the first two
// characters of the course file's name (without its folder).
QString AtaDuVuzaz(const QString& chemin, const QString& fichierSQD);
