#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Writes a picture as a baseline JPEG file through libjpeg (libjpeg-turbo):
// three channels, YCbCr, the luminance sampled `h` x `v` times the two
// chroma channels, at a quality of 1 to 100. The file takes the target's
// place only once it is whole and on the disk (CopieFichier::ecrire): a
// failure, a full disk included, leaves the file that was there as it was.
// Every failure comes back as a result, never as an exception or an end of
// the program. Safe to call from any thread.
class EcrivainJpeg {
public:
    // The luminance's sampling factors; each chroma channel is sampled once.
    // 2 x 2 is what the system always wrote (named "4:1:1" then), 2 x 1 is
    // 4:2:2 and 1 x 1 keeps the whole colour (4:4:4).
    struct Echantillonnage {
        int h = 2;
        int v = 2;
        friend bool operator==(const Echantillonnage&, const Echantillonnage&) = default;
    };

    enum class Erreur {
        Aucune,
        QualiteInvalide,         // outside 1 to 100
        EchantillonnageInvalide, // factors the format refuses (1 to 4, h x v at most 8)
        ImageVide,               // no pixels to write
        TropGrande,              // a side past 65500 pixels, the format's limit
        Encodeur,                // the encoder stopped: `code` is its message number
        DisquePlein,             // nothing written; the previous file is whole
        Ecriture,                // the file could not be written (folder, rights...)
    };
    struct Resultat {
        Erreur erreur = Erreur::Aucune;
        int code = 0;
        QString detail; // the encoder's or the system's words, for the author
        bool ok() const { return erreur == Erreur::Aucune; }
    };

    // The quality typed by the author: a number in the programs' locale (or
    // with a "." as decimal point), a fraction rounded to the nearest whole
    // number, halves to the even one. No value when the text is no number
    // or the quality falls outside 1 to 100.
    static std::optional<int> qualite(const QString& texte);
    static bool echantillonnageValide(Echantillonnage e);

    // Bytes that pad a row of `largeur` pixels of `canaux` bytes to a
    // multiple of 4 (0 to 3), and bytes from one row to the next of a
    // bottom-up bitmap at `bitsParPixel`, as the Windows bitmaps lay their
    // rows (and as QImage lays the rows of its 24-bit pictures). No value
    // when the row does not fit 32 bits.
    static std::optional<int> ScanLinePadBytes(int largeur, int canaux);
    static std::optional<int> BytesPerScanLine(int bitsParPixel, int largeur);

    // The JPEG bytes of `image` (drawn opaque: its transparent parts must
    // have been painted over before), or the reason there are none.
    static Resultat encoder(const QImage& image, int qualite, Echantillonnage echantillonnage, QByteArray* jpeg);
    // encoder(), then the bytes written as the whole file `cheminNatif`.
    static Resultat SaveDibAsJpeg(const QImage& image, const QString& cheminNatif, int qualite,
                                  Echantillonnage echantillonnage);
};
