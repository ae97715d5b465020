#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Reads and writes the system's text files: Windows-1252, CR LF after every
// line. Paths here are native; Windows paths go through CarteLecteurs first.
class FichierTexte {
public:
    // The largest text file read: far above any course, list or notes file
    // of the system (a course of 600 entries is a few kilobytes).
    static constexpr qint64 octetsMax = 32 * 1024 * 1024;

    // The lines of the file, without their ends. A line ends at CR LF, and
    // also at a lone CR or LF so that a file edited elsewhere still reads;
    // an unterminated last line counts, a final line end adds no empty line.
    // Only an ordinary file of at most octetsMax bytes is read: a named
    // pipe, a device or a larger file is refused at once, unread.
    // No value when the file cannot be opened or read, or is refused;
    // `erreur` then says why.
    // With `lignesMax` not negative, at most that many lines are cut out.
    static std::optional<QStringList> lireLignes(const QString& cheminNatif, QString* erreur = nullptr,
                                                 qsizetype lignesMax = -1);

    // Replaces the file with these lines, each followed by CR LF. The new
    // content takes the place of the old one only once it is wholly written:
    // on failure the previous file stays as it was and false comes back.
    // The name is replaced in its folder (RemplacementFichier): a link is
    // replaced, never written through; a name that is no ordinary file, or
    // a file whose mode does not let its owner write it, is refused,
    // whoever runs the program; the file replaced keeps its mode.
    static bool ecrireLignes(const QString& cheminNatif, const QStringList& lignes, QString* erreur = nullptr);

    // Replaces the file with these bytes, as ecrireLignes does: every write
    // checked whole, flushed and closed before the new content takes the
    // file's place; on failure the previous file stays as it was.
    static bool remplacerOctets(const QString& cheminNatif, const QByteArray& octets, QString* erreur = nullptr);

    // Appends one line (and its CR LF) at the end of the file, creating it.
    static bool ajouterLigne(const QString& cheminNatif, const QString& ligne, QString* erreur = nullptr);

    static QStringList decouperLignes(const QString& texte, qsizetype lignesMax = -1);
};
