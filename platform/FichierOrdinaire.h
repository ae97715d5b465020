#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

class QFile;

// Opens files that come from outside (course files, lists, notes, views)
// only when they are ordinary files, and reads them up to a bound. The file
// is opened without waiting (a named pipe with no writer answers at once)
// and its kind is checked on what was opened, never on the name beforehand:
// a named pipe, a device (`/dev/zero`), a folder or a socket is refused, and
// so is a file larger than the bound the caller gives. Safe on any thread.
class FichierOrdinaire {
public:
    // Why a file was refused.
    enum class Refus { Aucun, Introuvable, PasUnFichier, TropGrand, Illisible };

    // Opens `cheminNatif` read-only into `fichier` (blocking reads, as usual)
    // when it is an ordinary file of at most `octetsMax` bytes. On refusal
    // `fichier` stays closed and the reason comes back.
    static Refus ouvrir(QFile& fichier, const QString& cheminNatif, qint64 octetsMax);

    // The whole content of an ordinary file of at most `octetsMax` bytes
    // (a file that grows past the bound while it is read is refused too).
    // No value on refusal; `refus` and `erreur` then say why.
    static std::optional<QByteArray> lire(const QString& cheminNatif, qint64 octetsMax, Refus* refus = nullptr,
                                          QString* erreur = nullptr);

    // A French sentence for the user naming the file (as `nom` shows it).
    static QString texte(Refus refus, const QString& nom, qint64 octetsMax);
};
