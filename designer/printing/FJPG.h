#pragma once
#include <optional>
#include "EcrivainJpeg.h"

#include <QImage>
#include <QString>

// The conversion of a view file to JPEG that the capture window's
// "Convertir en JPG" asks for: the picture is drawn at its own size on
// white (its transparent parts and a metafile's empty background come out
// white), then written beside the view under its name up to the first "."
// and ".jpg", at the quality typed and the sampling chosen. The pixels of
// the last picture loaded stay until the next one replaces them; the file
// read is never changed unless it is the JPEG's own name (then it is
// replaced whole, once the new file is written).
class FJPG {
public:
    // What a conversion came to, and the box that tells the author when it failed.
    struct Bilan {
        EcrivainJpeg::Resultat resultat;
        QString cheminNatif; // the JPEG written, or that would have been
        bool ok() const { return resultat.ok() && !pasUneImage; }
        bool pasUneImage = false;
        // The sentence naming a view refused unread (no ordinary file, too
        // big); empty for anything else.
        QString refus;
    };
    struct Message {
        QString texte;
        QString titre;
    };

    // "P12" gives "P12.jpg", "vue.1.bmp" "vue.jpg", ".ecran" ".ecran.jpg".
    static QString nomJpeg(const QString& nomFichier);

    // Takes the picture into the writer, drawn on white; false, and the
    // writer emptied, for a null picture.
    bool Charger(const QImage& image);
    // The pixels loaded (24 bits, red first), null when none.
    const QImage& section() const { return m_section; }

    // Loads the view file `nomFichier` of the native folder `dossierNatif`
    // and writes its JPEG there at `qualite`, the quality typed as
    // EcrivainJpeg::qualite reads it (read on the window's thread: it uses
    // the user's number format from the settings). Nothing is written for a
    // file that is no picture or without a quality. Safe off the window's
    // thread.
    Bilan convertir(const QString& dossierNatif, const QString& nomFichier, std::optional<int> qualite,
                    EcrivainJpeg::Echantillonnage echantillonnage);

    // The box for a failed conversion: clear French words for what the
    // author can mend, the encoder's own form for the encoder's failures.
    static Message message(const Bilan& bilan, const QString& texteQualite);

private:
    QImage m_section;
};
