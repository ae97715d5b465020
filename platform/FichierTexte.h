#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Reads and writes the system's text files: Windows-1252, CR LF after every
// line. Paths here are native; Windows paths go through CarteLecteurs first.
class FichierTexte {
public:
    // The lines of the file, without their ends. A line ends at CR LF, and
    // also at a lone CR or LF so that a file edited elsewhere still reads;
    // an unterminated last line counts, a final line end adds no empty line.
    // No value when the file cannot be opened or read; `erreur` then says why.
    static std::optional<QStringList> lireLignes(const QString& cheminNatif, QString* erreur = nullptr);

    // Replaces the file with these lines, each followed by CR LF. The new
    // content takes the place of the old one only once it is wholly written:
    // on failure the previous file stays as it was and false comes back.
    // A file whose mode does not let its owner write it is refused, whoever
    // runs the program; the file replaced keeps its mode.
    static bool ecrireLignes(const QString& cheminNatif, const QStringList& lignes, QString* erreur = nullptr);

    // Replaces the file with these bytes, as ecrireLignes does: every write
    // checked whole, flushed and closed before the new content takes the
    // file's place; on failure the previous file stays as it was.
    static bool remplacerOctets(const QString& cheminNatif, const QByteArray& octets, QString* erreur = nullptr);

    // Appends one line (and its CR LF) at the end of the file, creating it.
    static bool ajouterLigne(const QString& cheminNatif, const QString& ligne, QString* erreur = nullptr);

    static QStringList decouperLignes(const QString& texte);
};
