#include "DecodeurJpeg.h"
#include "ErreurJpeg.h"

#include "ChargeurImage.h"
#include "FichierOrdinaire.h"

#include <QFile>
#include <unistd.h>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#ifndef JCS_ALPHA_EXTENSIONS
#error "libjpeg-turbo's colour spaces with alpha are needed"
#endif

namespace {

// libjpeg-turbo writes each pixel as QImage::Format_RGB32 holds it: a 32-bit
// 0xAARRGGBB in the machine's byte order. The alpha forms, not the X forms:
// only they promise 0xFF in that byte, which RGB32 needs.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE EspaceSortie = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE EspaceSortie = JCS_EXT_ARGB;
#endif
constexpr int Canaux = 4;
constexpr quint32 Opaque = 0xFF000000u;
// libjpeg-turbo's SIMD colour conversion writes a line that starts on 16
// bytes past the caches (non-temporal stores), which is right for a picture
// read later but makes the fold read each line it is given back from
// memory. A line a pixel off that boundary is written through the caches.
constexpr size_t DecalageLigne = 4;

// One pixel's four channels in float: one SIMD operation for the four
// (GCC's and Clang's vector types), each lane computed as a plain float is.
typedef float Quatre __attribute__((vector_size(16)));

inline Quatre charger(const float* f)
{
    Quatre q;
    std::memcpy(&q, f, sizeof q);
    return q;
}

// A channel's sum made a byte: rounded, kept within 0..255.
inline unsigned char octet(float f)
{
    return static_cast<unsigned char>(std::clamp(int(f + 0.5f), 0, 255));
}

// The weight source lines and columns are folded with. Source pixel s covers
// [s*c, (s+1)*c) in the common unit, target pixel t covers [t*s', (t+1)*s')
// (c, s' the target's and the source's counts): s falls on t and maybe t + 1.
struct Part {
    int t;        // the target pixel s starts in
    float dedans; // s's share in t
    float reste;  // and in t + 1 (0 when s lies wholly in t)
};

inline Part part(int s, int source, int cible)
{
    const qint64 debut = qint64(s) * cible;
    const int t = int(debut / source);
    const qint64 bord = qint64(t + 1) * source;
    const qint64 dedans = std::min<qint64>(bord, debut + cible) - debut;
    Part p{t, float(dedans) / float(source), 0.0f};
    if (dedans < cible && t + 1 < cible)
        p.reste = float(cible - dedans) / float(source);
    return p;
}

// The element-wise steps down the lines, on `n` channels (whole pixels).
// With SSE2, sixteen channels (four pixels) a turn: the same float
// operations in the same order, lane by lane, as the plain loop that does
// the rest. Packing with saturation gives the bytes the clamp gives, the
// sums lying within 0..256.
#if defined(__SSE2__)
struct Seize {
    __m128 f[4];
};

inline Seize seize(const unsigned char* v)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v));
    const __m128i bas = _mm_unpacklo_epi8(o, zero), haut = _mm_unpackhi_epi8(o, zero);
    return {{_mm_cvtepi32_ps(_mm_unpacklo_epi16(bas, zero)), _mm_cvtepi32_ps(_mm_unpackhi_epi16(bas, zero)),
             _mm_cvtepi32_ps(_mm_unpacklo_epi16(haut, zero)), _mm_cvtepi32_ps(_mm_unpackhi_epi16(haut, zero))}};
}

inline Seize seize(const float* v)
{
    return {{_mm_loadu_ps(v), _mm_loadu_ps(v + 4), _mm_loadu_ps(v + 8), _mm_loadu_ps(v + 12)}};
}
#endif

// Target line complete: `sortie` gets the sums with this line's share,
// opaque, and the sums restart from its share in the next line.
template <typename T>
void terminer(float* __restrict somme, const T* __restrict v, unsigned char* __restrict sortie, size_t n, float dedans,
              float reste)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 d = _mm_set1_ps(dedans), r = _mm_set1_ps(reste), demi = _mm_set1_ps(0.5f);
    const __m128i opaque = _mm_set1_epi32(int(Opaque));
    for (; i + 16 <= n; i += 16) {
        const Seize f = seize(v + i);
        const auto arrondi = [&](int k) {
            float* s = somme + i + size_t(k) * 4;
            const __m128 total = _mm_add_ps(_mm_loadu_ps(s), _mm_mul_ps(f.f[k], d));
            _mm_storeu_ps(s, _mm_mul_ps(f.f[k], r));
            return _mm_cvttps_epi32(_mm_add_ps(total, demi));
        };
        const __m128i e0 = arrondi(0), e1 = arrondi(1), e2 = arrondi(2), e3 = arrondi(3);
        const __m128i octets = _mm_packus_epi16(_mm_packs_epi32(e0, e1), _mm_packs_epi32(e2, e3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sortie + i), _mm_or_si128(octets, opaque));
    }
#endif
    const size_t debut = i;
    for (; i < n; ++i) {
        const float f = float(v[i]);
        sortie[i] = octet(somme[i] + f * dedans);
        somme[i] = f * reste;
    }
    for (i = debut; i < n; i += Canaux) {
        quint32 pixel;
        std::memcpy(&pixel, sortie + i, sizeof pixel);
        pixel |= Opaque;
        std::memcpy(sortie + i, &pixel, sizeof pixel);
    }
}

template <typename T> void accumuler(float* __restrict somme, const T* __restrict v, size_t n, float dedans)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 d = _mm_set1_ps(dedans);
    for (; i + 16 <= n; i += 16) {
        const Seize f = seize(v + i);
        const auto ajouter = [&](int k) {
            float* s = somme + i + size_t(k) * 4;
            _mm_storeu_ps(s, _mm_add_ps(_mm_loadu_ps(s), _mm_mul_ps(f.f[k], d)));
        };
        ajouter(0);
        ajouter(1);
        ajouter(2);
        ajouter(3);
    }
#endif
    for (; i < n; ++i)
        somme[i] += float(v[i]) * dedans;
}

// The source line in float.
inline void flottants(const unsigned char* __restrict v, float* __restrict f, size_t n)
{
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const Seize s = seize(v + i);
        _mm_storeu_ps(f + i, s.f[0]);
        _mm_storeu_ps(f + i + 4, s.f[1]);
        _mm_storeu_ps(f + i + 8, s.f[2]);
        _mm_storeu_ps(f + i + 12, s.f[3]);
    }
#endif
    for (; i < n; ++i)
        f[i] = float(v[i]);
}

// Folds the lines of a source picture into a smaller target, each target
// pixel the average of the source area it covers (fractions of pixels at
// its edges weighed by what they cover). Every channel is summed in float,
// source column by column then source line by line, in that order: the
// bytes are the same whether a line is folded across or not.
class Reduction {
public:
    Reduction(int largeurSource, int hauteurSource, QImage* cible)
        : m_ls(largeurSource)
        , m_hs(hauteurSource)
        , m_lc(cible->width())
        , m_hc(cible->height())
        , m_cible(cible)
        , m_somme(size_t(m_lc) * Canaux)
    {
        if (m_ls == m_lc)
            return;
        // Each target column gathers, in the source's order, its share of
        // the column that straddles into it (weighing 0 when none: 0 + a ==
        // a), then the columns that start in it. Every target column takes
        // as many terms, the most any one needs, those it lacks weighing 0
        // (a + 0 == a): the loop then runs alike for each column.
        std::vector<Part> parts(static_cast<size_t>(m_ls));
        std::vector<int> termes(static_cast<size_t>(m_lc), 1);
        for (int s = 0; s < m_ls; ++s) {
            parts[size_t(s)] = part(s, m_ls, m_lc);
            m_k = std::max(m_k, ++termes[size_t(parts[size_t(s)].t)]);
        }
        m_decalages.assign(size_t(m_lc) * size_t(m_k), 0);
        m_poids.assign(size_t(m_lc) * size_t(m_k), Quatre{});
        std::fill(termes.begin(), termes.end(), 1);
        const auto terme = [&](size_t i, int s, float poids) {
            m_decalages[i] = s * Canaux;
            m_poids[i] = Quatre{poids, poids, poids, poids};
        };
        for (int s = 0; s < m_ls; ++s) {
            const Part& p = parts[size_t(s)];
            terme(size_t(p.t) * size_t(m_k) + size_t(termes[size_t(p.t)]++), s, p.dedans);
            if (p.reste > 0.0f)
                terme(size_t(p.t + 1) * size_t(m_k), s, p.reste);
        }
        m_flottants.resize(size_t(m_ls) * Canaux);
        m_pliee.resize(size_t(m_lc) * Canaux);
    }

    // The next line of the source, as decoded.
    void ligne(const unsigned char* source)
    {
        if (m_y >= m_hs)
            return;
        const Part p = part(m_y, m_hs, m_hc);
        const bool complete = qint64(m_y) * m_hc + m_hc >= qint64(p.t + 1) * m_hs;
        ++m_y;
        if (m_ls == m_lc)
            verticale(source, p, complete);
        else
            verticale(plier(source), p, complete);
    }

private:
    // Source columns folded into target columns, each weighed by its share.
    const float* plier(const unsigned char* source)
    {
        flottants(source, m_flottants.data(), m_flottants.size());
        switch (m_k) {
        case 2: plierPar<2>(); break;
        case 3: plierPar<3>(); break;
        case 4: plierPar<4>(); break;
        default: plierPar<0>(); break;
        }
        return m_pliee.data();
    }

    // With K terms a column, or m_k when K is 0.
    template <int K> void plierPar()
    {
        const int k = K > 0 ? K : m_k;
        const float* f = m_flottants.data();
        const int* decalage = m_decalages.data();
        const Quatre* poids = m_poids.data();
        float* sortie = m_pliee.data();
        for (int x = 0; x < m_lc; ++x, decalage += k, poids += k, sortie += Canaux) {
            Quatre a = charger(f + decalage[0]) * poids[0];
            for (int j = 1; j < k; ++j)
                a += charger(f + decalage[j]) * poids[j];
            std::memcpy(sortie, &a, sizeof a);
        }
    }

    template <typename T> void verticale(const T* v, const Part& p, bool complete)
    {
        if (!complete) {
            accumuler(m_somme.data(), v, m_somme.size(), p.dedans);
            return;
        }
        terminer(m_somme.data(), v, m_cible->scanLine(p.t), m_somme.size(), p.dedans, p.reste);
    }

    const int m_ls, m_hs, m_lc, m_hc;
    QImage* m_cible;
    std::vector<float> m_somme;  // the target line being summed
    // m_k terms for each target column: the source column's first float in
    // the line, and its share in the target column, once for each channel.
    std::vector<int> m_decalages;
    std::vector<Quatre> m_poids;
    int m_k = 1;
    std::vector<float> m_flottants; // the source line in float
    std::vector<float> m_pliee;     // the source line folded across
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
int entete(Decompression* d, FILE* f, int largeur, int hauteur)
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
    d->cinfo.out_color_space = EspaceSortie;
    d->cinfo.scale_denom = 8;
    for (unsigned huitiemes = 1; huitiemes <= 8; ++huitiemes) {
        d->cinfo.scale_num = huitiemes;
        jpeg_calc_output_dimensions(&d->cinfo);
        if (int(d->cinfo.output_width) >= largeur && int(d->cinfo.output_height) >= hauteur)
            return d->cinfo.output_components == Canaux ? 1 : 0;
    }
    return 0; // the target is larger than the picture
}

// The lines decoded and folded one at a time, or, with no reduction, decoded
// straight into the target's lines.
int lignes(Decompression* d, unsigned char* ligne, Reduction* reduction, uchar* cible, qsizetype pas)
{
    if (setjmp(d->erreur.saut))
        return -1;
    jpeg_start_decompress(&d->cinfo);
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        JSAMPROW rangee = reduction ? ligne : cible + d->cinfo.output_scanline * pas;
        if (jpeg_read_scanlines(&d->cinfo, &rangee, 1) != 1)
            break;
        if (reduction)
            reduction->ligne(ligne);
    }
    jpeg_finish_decompress(&d->cinfo);
    return 1;
}

struct Fichier {
    FILE* f = nullptr;
    ~Fichier()
    {
        if (f)
            std::fclose(f);
    }
};

}

DecodeurJpeg::Issue DecodeurJpeg::decoder(const QString& natif, const QSize& cible, QImage* image, QString* erreur)
{
    if (cible.isEmpty())
        return Issue::NonPrise;
    Fichier fichier;
    {
        // Only an ordinary file within the loader's bound is read.
        QFile ouvert;
        if (FichierOrdinaire::ouvrir(ouvert, natif, ChargeurImage::octetsMax()) != FichierOrdinaire::Refus::Aucun)
            return Issue::NonPrise;
        const int fd = ::dup(ouvert.handle());
        fichier.f = fd < 0 ? nullptr : ::fdopen(fd, "rb");
        if (!fichier.f) {
            if (fd >= 0)
                ::close(fd);
            return Issue::NonPrise;
        }
    }
    Decompression d{};
    const auto fin = [&](Issue issue) {
        if (d.cree)
            jpeg_destroy_decompress(&d.cinfo);
        if (issue == Issue::Echec && erreur)
            *erreur = QStringLiteral("Pas une image lisible : %1").arg(QString::fromLocal8Bit(d.erreur.texte));
        return issue;
    };
    const int lu = entete(&d, fichier.f, cible.width(), cible.height());
    if (lu <= 0)
        return fin(lu == 0 ? Issue::NonPrise : Issue::Echec);
    QImage resultat(cible, QImage::Format_RGB32);
    if (resultat.isNull())
        return fin(Issue::NonPrise);
    const QSize decodee(int(d.cinfo.output_width), int(d.cinfo.output_height));
    std::vector<unsigned char> ligne;
    std::optional<Reduction> reduction;
    if (decodee != cible) {
        ligne.resize(size_t(decodee.width()) * Canaux + DecalageLigne);
        reduction.emplace(decodee.width(), decodee.height(), &resultat);
    }
    if (lignes(&d, ligne.data() + (reduction ? DecalageLigne : 0), reduction ? &*reduction : nullptr, resultat.bits(),
               resultat.bytesPerLine())
        < 0)
        return fin(Issue::Echec);
    *image = std::move(resultat);
    return fin(Issue::Decodee);
}
