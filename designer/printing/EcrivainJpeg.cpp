/*
 * Encodes a QImage to JPEG bytes in memory through libjpeg and, for SaveDibAsJpeg, hands them
 * whole to CopieFichier::ecrire. encoder checks quality, sampling and size, converts to packed RGB
 * rows and calls compresser. compresser drives libjpeg with a destination that gathers output into
 * a QByteArray and an ErreurJpeg whose jump returns a code. The row-size helpers give the
 * 4-byte-aligned layout that encoder compares with QImage's own.
 */
#include "EcrivainJpeg.h"
#include "CopieFichier.h"
#include "LocaleSysteme.h"

#include "ErreurJpeg.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int coteMax = 65500;

// The compressed bytes go to a QByteArray, a block at a time.
struct DestinationOctets {
    // First member, so the pointer libjpeg holds in cinfo->dest can be cast back to the whole
    // struct in the three callbacks.
    jpeg_destination_mgr pub;
    QByteArray* octets;
    JOCTET tampon[1 << 16];
};

extern "C" void initDestination(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<DestinationOctets*>(cinfo->dest);
    d->pub.next_output_byte = d->tampon;
    d->pub.free_in_buffer = sizeof d->tampon;
}

extern "C" boolean videDestination(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<DestinationOctets*>(cinfo->dest);
    // libjpeg calls this only when the buffer is full, so the whole buffer is appended whatever
    // free_in_buffer says; TRUE tells it the output did not suspend.
    d->octets->append(reinterpret_cast<const char*>(d->tampon), qsizetype(sizeof d->tampon));
    d->pub.next_output_byte = d->tampon;
    d->pub.free_in_buffer = sizeof d->tampon;
    return TRUE;
}

extern "C" void finDestination(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<DestinationOctets*>(cinfo->dest);
    // Only the filled part goes out: with 100 bytes left free, 65436 bytes are appended.
    d->octets->append(reinterpret_cast<const char*>(d->tampon), qsizetype(sizeof d->tampon - d->pub.free_in_buffer));
}

// The compression itself. Only plain data live in this frame, so that the
// encoder's error jump leaves nothing to destroy: no C++ object here.
int compresser(const unsigned char* pixels, int largeur, int hauteur, long pas, int qualite, int h, int v,
               DestinationOctets* destination, ErreurJpeg* erreur)
{
    jpeg_compress_struct cinfo;
    cinfo.err = erreur->installer();
    // The error handler jumps back here; a zero code from the handler is still reported as a
    // failure, -1.
    if (setjmp(erreur->saut)) {
        jpeg_destroy_compress(&cinfo);
        return erreur->code != 0 ? erreur->code : -1;
    }
    jpeg_create_compress(&cinfo);
    destination->pub.init_destination = initDestination;
    destination->pub.empty_output_buffer = videDestination;
    destination->pub.term_destination = finDestination;
    cinfo.dest = &destination->pub;
    cinfo.image_width = JDIMENSION(largeur);
    cinfo.image_height = JDIMENSION(hauteur);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_YCbCr);
    // TRUE forces baseline quantisation tables, each value kept within 1 to 255.
    jpeg_set_quality(&cinfo, qualite, TRUE);
    // With the default 2 x 2, each chroma sample covers a block of 2 x 2 luminance pixels.
    cinfo.comp_info[0].h_samp_factor = h;
    cinfo.comp_info[0].v_samp_factor = v;
    for (int c = 1; c < 3; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes non-const rows but only reads them; `pas` steps over each row's padding.
        JSAMPROW ligne = const_cast<JSAMPROW>(pixels + long(cinfo.next_scanline) * pas);
        jpeg_write_scanlines(&cinfo, &ligne, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return 0;
}

}

std::optional<int> EcrivainJpeg::qualite(const QString& texte)
{
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(texte, &ok);
    // Checked while still a double, so the int conversion cannot overflow; 1000 passes here and is
    // refused below.
    if (!ok || !std::isfinite(v) || v < 0 || v > 1000)
        return std::nullopt;
    // "50.5" gives 50, "51.5" gives 52 and "0.4" gives 0, which is refused.
    const int q = int(std::nearbyint(v)); // the default rounding mode rounds halves to even
    if (q < 1 || q > 100)
        return std::nullopt;
    return q;
}

bool EcrivainJpeg::echantillonnageValide(Echantillonnage e)
{
    // The format's bounds: factors of 1 to 4, and at most ten blocks in a
    // unit of the three channels (h x v for the luminance, one for each chroma).
    return e.h >= 1 && e.h <= 4 && e.v >= 1 && e.v <= 4 && e.h * e.v + 2 <= 10;
}

std::optional<int> EcrivainJpeg::ScanLinePadBytes(int largeur, int canaux)
{
    const qint64 octets = qint64(largeur) * canaux;
    if (largeur < 0 || canaux < 0 || octets + 3 > std::numeric_limits<int>::max())
        return std::nullopt;
    // 5 pixels of 3 bytes make 15 bytes, rounded up to 16, so 1 byte of padding.
    return int(((octets + 3) & ~qint64(3)) - octets);
}

std::optional<int> EcrivainJpeg::BytesPerScanLine(int bitsParPixel, int largeur)
{
    const qint64 octets = qint64(bitsParPixel / 8) * largeur + 3;
    if (bitsParPixel < 0 || largeur < 0 || octets > std::numeric_limits<int>::max())
        return std::nullopt;
    // At 24 bits and 5 pixels: 3 x 5 + 3 = 18, with its low two bits cleared, gives 16.
    return int(octets & ~qint64(3));
}

EcrivainJpeg::Resultat EcrivainJpeg::encoder(const QImage& image, int qualite, Echantillonnage echantillonnage,
                                             QByteArray* jpeg)
{
    if (qualite < 1 || qualite > 100)
        return {Erreur::QualiteInvalide, 0, QString()};
    if (!echantillonnageValide(echantillonnage))
        return {Erreur::EchantillonnageInvalide, 0, QString()};
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return {Erreur::ImageVide, 0, QString()};
    if (image.width() > coteMax || image.height() > coteMax)
        return {Erreur::TropGrande, 0, QString()};
    // Rows of three bytes a pixel, red first, top row first; each row padded
    // to four bytes as a 24-bit bitmap's.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const std::optional<int> pas = BytesPerScanLine(24, rgb.width());
    // A row length other than the bitmap's would give compresser the wrong stride, so such a
    // picture is refused as empty.
    if (rgb.isNull() || !pas || rgb.bytesPerLine() != *pas)
        return {Erreur::ImageVide, 0, QString()};

    QByteArray octets;
    auto destination = std::make_unique<DestinationOctets>();
    destination->octets = &octets;
    ErreurJpeg erreur{};
    const int code = compresser(rgb.constBits(), rgb.width(), rgb.height(), long(rgb.bytesPerLine()), qualite,
                                echantillonnage.h, echantillonnage.v, destination.get(), &erreur);
    if (code != 0)
        return {Erreur::Encodeur, code, QString::fromLocal8Bit(erreur.texte)};
    // `jpeg` may be null, which only checks that the picture encodes; it is left untouched on any
    // failure.
    if (jpeg)
        *jpeg = octets;
    return {};
}

EcrivainJpeg::Resultat EcrivainJpeg::SaveDibAsJpeg(const QImage& image, const QString& cheminNatif, int qualite,
                                                   Echantillonnage echantillonnage)
{
    QByteArray octets;
    Resultat r = encoder(image, qualite, echantillonnage, &octets);
    if (!r.ok())
        return r;
    QString erreur;
    switch (CopieFichier::ecrire(octets, cheminNatif, &erreur)) {
    case CopieFichier::Resultat::Copie: return {};
    case CopieFichier::Resultat::DisquePlein: return {Erreur::DisquePlein, 0, erreur};
    case CopieFichier::Resultat::Echec: break;
    }
    return {Erreur::Ecriture, 0, erreur};
}
