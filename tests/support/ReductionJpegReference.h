#pragma once
// The JPEG decoder's reduction as it first was, kept as the reference the
// decoder must match byte for byte and as the "before" of its benchmark:
// the lines decoded as RGB, each folded across then down, one channel of
// one pixel at a time, in float. Plain, unvectorised, and slow on purpose.
#include "ErreurJpeg.h"

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace ReductionJpegReference {

// Folds the lines of a source picture into a smaller target, each target
// pixel the average of the source area it covers (fractions of pixels at
// its edges weighed by what they cover).
class Reduction {
public:
    Reduction(int largeurSource, int hauteurSource, QImage* cible)
        : m_ls(largeurSource)
        , m_hs(hauteurSource)
        , m_lc(cible->width())
        , m_hc(cible->height())
        , m_cible(cible)
        , m_x(size_t(largeurSource))
        , m_poids(size_t(largeurSource))
        , m_reste(size_t(largeurSource))
        , m_ligne(size_t(m_lc) * 3)
        , m_somme(size_t(m_lc) * 3)
    {
        // Source column s covers [s*lc, (s+1)*lc) in the common unit; target
        // column x covers [x*ls, (x+1)*ls): s falls on x and maybe x + 1.
        for (int s = 0; s < m_ls; ++s) {
            const qint64 debut = qint64(s) * m_lc;
            const int x = int(debut / m_ls);
            const qint64 bord = qint64(x + 1) * m_ls;
            m_x[size_t(s)] = x;
            const qint64 dedans = std::min<qint64>(bord, debut + m_lc) - debut;
            m_poids[size_t(s)] = float(dedans) / float(m_ls);
            m_reste[size_t(s)] = x + 1 < m_lc ? float(m_lc - dedans) / float(m_ls) : 0.0f;
        }
    }

    // The next line of the source: three bytes a pixel, red first.
    void ligne(const unsigned char* rgb)
    {
        if (m_y >= m_hs)
            return;
        if (m_ls == m_lc) {
            // As wide as the target: each column is its own (the same
            // values as the split below, whose shares are then all 1).
            for (size_t i = 0; i < m_ligne.size(); ++i)
                m_ligne[i] = float(rgb[i]);
        } else {
            horizontale(rgb);
        }
        // The same split, down the lines.
        const qint64 debut = qint64(m_y) * m_hc;
        const int t = int(debut / m_hs);
        const qint64 bord = qint64(t + 1) * m_hs;
        const qint64 dedans = std::min<qint64>(bord, debut + m_hc) - debut;
        ajouter(float(dedans) / float(m_hs));
        ++m_y;
        if (debut + m_hc >= bord) {
            // Target line t is whole: out it goes, and what is left of this
            // source line starts the next one.
            ecrire(t);
            if (dedans < m_hc && t + 1 < m_hc)
                ajouter(float(m_hc - dedans) / float(m_hs));
        }
    }

private:
    // Source columns folded into target columns, each weighed by its share.
    void horizontale(const unsigned char* rgb)
    {
        std::fill(m_ligne.begin(), m_ligne.end(), 0.0f);
        for (int s = 0; s < m_ls; ++s, rgb += 3) {
            const int x = m_x[size_t(s)];
            const float p = m_poids[size_t(s)];
            float* a = &m_ligne[size_t(x) * 3];
            a[0] += rgb[0] * p;
            a[1] += rgb[1] * p;
            a[2] += rgb[2] * p;
            if (const float reste = m_reste[size_t(s)]; reste > 0.0f) {
                a[3] += rgb[0] * reste;
                a[4] += rgb[1] * reste;
                a[5] += rgb[2] * reste;
            }
        }
    }
    void ajouter(float p)
    {
        for (size_t i = 0; i < m_somme.size(); ++i)
            m_somme[i] += m_ligne[i] * p;
    }
    void ecrire(int t)
    {
        if (t >= m_hc)
            return;
        auto* sortie = reinterpret_cast<QRgb*>(m_cible->scanLine(t));
        for (int x = 0; x < m_lc; ++x) {
            const float* v = &m_somme[size_t(x) * 3];
            const auto octet = [](float f) { return std::clamp(int(f + 0.5f), 0, 255); };
            sortie[x] = qRgb(octet(v[0]), octet(v[1]), octet(v[2]));
        }
        std::fill(m_somme.begin(), m_somme.end(), 0.0f);
    }

    const int m_ls, m_hs, m_lc, m_hc;
    QImage* m_cible;
    std::vector<int> m_x;
    std::vector<float> m_poids; // share of source column s in target column m_x[s]
    std::vector<float> m_reste; // and in the next one
    std::vector<float> m_ligne;
    std::vector<float> m_somme;
    int m_y = 0;
};

struct Decompression {
    jpeg_decompress_struct cinfo;
    ErreurJpeg erreur;
    bool cree;
};

// The header read and the reduction by eighths chosen. Plain data only in
// this frame: the decoder's error jump destroys nothing. 1: read, 0: not a
// picture read this way, -1: error.
inline int entete(Decompression* d, FILE* f, int largeur, int hauteur)
{
    d->cinfo.err = d->erreur.installer();
    d->cree = false;
    if (setjmp(d->erreur.saut))
        return -1;
    jpeg_create_decompress(&d->cinfo);
    d->cree = true;
    jpeg_stdio_src(&d->cinfo, f);
    jpeg_read_header(&d->cinfo, TRUE);
    if (d->cinfo.jpeg_color_space != JCS_YCbCr && d->cinfo.jpeg_color_space != JCS_GRAYSCALE
        && d->cinfo.jpeg_color_space != JCS_RGB)
        return 0;
    d->cinfo.out_color_space = JCS_RGB;
    d->cinfo.scale_denom = 8;
    for (unsigned huitiemes = 1; huitiemes <= 8; ++huitiemes) {
        d->cinfo.scale_num = huitiemes;
        jpeg_calc_output_dimensions(&d->cinfo);
        if (int(d->cinfo.output_width) >= largeur && int(d->cinfo.output_height) >= hauteur)
            return d->cinfo.output_components == 3 ? 1 : 0;
    }
    return 0; // the target is larger than the picture
}

// The lines decoded and folded one at a time.
inline int lignes(Decompression* d, unsigned char* ligne, Reduction* reduction)
{
    if (setjmp(d->erreur.saut))
        return -1;
    jpeg_start_decompress(&d->cinfo);
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        JSAMPROW rangee = ligne;
        if (jpeg_read_scanlines(&d->cinfo, &rangee, 1) != 1)
            break;
        reduction->ligne(ligne);
    }
    jpeg_finish_decompress(&d->cinfo);
    return 1;
}

// The picture at `cible` as the first decoder made it, or a null picture
// when it would not take the file (not a JPEG it reads, a target larger
// than the picture, a decoding error).
inline QImage decoder(const QString& natif, const QSize& cible)
{
    if (cible.isEmpty())
        return QImage();
    FILE* f = std::fopen(QFile::encodeName(natif).constData(), "rb");
    if (!f)
        return QImage();
    Decompression d{};
    QImage resultat;
    if (entete(&d, f, cible.width(), cible.height()) > 0) {
        resultat = QImage(cible, QImage::Format_RGB32);
        std::vector<unsigned char> ligne(size_t(d.cinfo.output_width) * 3);
        Reduction reduction(int(d.cinfo.output_width), int(d.cinfo.output_height), &resultat);
        if (lignes(&d, ligne.data(), &reduction) < 0)
            resultat = QImage();
    }
    if (d.cree)
        jpeg_destroy_decompress(&d.cinfo);
    std::fclose(f);
    return resultat;
}

}
