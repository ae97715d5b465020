/*
 * Draws a Windows metafile into a white RGB32 image. lireEntete finds the picture size, the window
 * and the first record, from the placeable header or from the first window-extent record. dessiner
 * then walks the records, each a 32-bit length in 16-bit words and a 16-bit function followed by
 * parameter words, and hands each one to a Dessinateur. Dessinateur keeps the drawing state in an
 * Etat and drives one QPainter, ignoring functions it does not know. Reads past the data give
 * zeros, and the object table, saved states, clip rectangles, object memory, record count and time
 * are capped, any excess stopping the drawing with a reason.
 */
#include "RenduWmf.h"
#include "Cp1252.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <optional>
#include <queue>
#include <vector>

namespace {

constexpr quint32 clePlacable = 0x9AC6CDD7;

// Little-endian; a read reaching past either end gives 0, so every parser here sees a short file
// as zeros instead of reading out of bounds.
quint16 u16(const QByteArray& d, qsizetype pos)
{
    if (pos < 0 || pos + 2 > d.size())
        return 0;
    return quint16(quint8(d[pos]) | (quint8(d[pos + 1]) << 8));
}
qint16 s16(const QByteArray& d, qsizetype pos)
{
    return qint16(u16(d, pos));
}
quint32 u32(const QByteArray& d, qsizetype pos)
{
    return quint32(u16(d, pos)) | (quint32(u16(d, pos + 2)) << 16);
}

// Red is in the low byte, then green, then blue; the top byte is ignored. For example 0x0000FF00
// gives pure green.
QColor couleurRef(quint32 c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// A device-independent bitmap (header, colours, bits) as a picture: through
// Qt's BMP reader once given the file header it lacks, or the JPEG or PNG
// it may carry. Null when its header is unreadable, announces more than
// pixelsBitmapMax pixels, or announces uncompressed rows its bytes do not
// hold.
QImage imageDib(const QByteArray& dib)
{
    if (dib.size() < 12)
        return QImage();
    const quint32 tailleEntete = u32(dib, 0);
    // The header must lie within the data; its size also chooses which layout is read below.
    if (tailleEntete < 12 || tailleEntete > quint32(dib.size()))
        return QImage();
    qint64 largeur = 0, hauteur = 0;
    quint16 bits = 0;
    quint32 compression = 0;
    quint32 octetsCouleurs = 0;
    // Core header: 16-bit width and height, and three bytes per colour, so 8 bits take 256 * 3 =
    // 768 bytes.
    if (tailleEntete == 12) {
        largeur = u16(dib, 4);
        hauteur = u16(dib, 6);
        bits = u16(dib, 10);
        octetsCouleurs = bits <= 8 ? (1u << bits) * 3 : 0;
    } else {
        if (tailleEntete < 40)
            return QImage();
        largeur = qint32(u32(dib, 4));
        // A negative height marks a top-down bitmap (see dib()); only its magnitude sizes the
        // picture.
        hauteur = std::abs(qint64(qint32(u32(dib, 8))));
        bits = u16(dib, 14);
        compression = u32(dib, 16);
        const quint32 utilisees = u32(dib, 32);
        // With no colour count, 8 bits or fewer mean 2^bits entries and deeper bitmaps none; the
        // 65536 cap keeps couleurs * 4 within 32 bits.
        const quint32 couleurs = utilisees ? utilisees : (bits <= 8 ? 1u << bits : 0);
        if (couleurs > 65536)
            return QImage();
        octetsCouleurs = couleurs * 4;
        // With a 40-byte header, compressions 3 and 6 put 12 or 16 more bytes before the bits,
        // which the offset below must skip.
        if (tailleEntete == 40 && compression == 3)
            octetsCouleurs += 12;
        else if (tailleEntete == 40 && compression == 6)
            octetsCouleurs += 16;
    }
    if (compression == 4 || compression == 5) {
        // A JPEG or PNG: its own header says how large it decodes.
        QBuffer tampon;
        tampon.setData(dib.mid(tailleEntete));
        tampon.open(QIODevice::ReadOnly);
        QImageReader lecteur(&tampon, compression == 4 ? "JPEG" : "PNG");
        const QSize t = lecteur.size();
        // The size comes from the embedded image's own header before decoding, so an oversized
        // picture is refused without being allocated.
        if (t.isEmpty() || qint64(t.width()) * t.height() > RenduWmf::pixelsBitmapMax)
            return QImage();
        return lecteur.read();
    }
    // The product is taken in qint64, so two 32-bit dimensions cannot overflow it.
    if (largeur <= 0 || hauteur <= 0 || largeur * hauteur > RenduWmf::pixelsBitmapMax || bits == 0 || bits > 32)
        return QImage();
    if (compression == 0 || compression == 3 || compression == 6) {
        // Rows are padded to 4 bytes: 10 pixels of 24 bits give (240 + 31) / 32 * 4 = 32 bytes.
        const qint64 ligne = (largeur * bits + 31) / 32 * 4;
        // Only uncompressed layouts are measured here; other compressions are left to Qt's reader.
        if (qint64(tailleEntete) + octetsCouleurs + ligne * hauteur > dib.size())
            return QImage();
    }
    // Qt reads BMP files rather than bare bitmaps, so a 14-byte file header is prefixed, giving
    // the total size and the offset of the bits. For example, a 40-byte header with 256 colours
    // gives 14 + 40 + 1024 = 1078.
    QByteArray bmp("BM");
    bmp.resize(14);
    qToLittleEndian<quint32>(quint32(14 + dib.size()), bmp.data() + 2);
    qToLittleEndian<quint32>(0, bmp.data() + 6);
    qToLittleEndian<quint32>(14 + tailleEntete + octetsCouleurs, bmp.data() + 10);
    bmp += dib;
    return QImage::fromData(bmp, "BMP");
}

// Window origins and extents stay within these bounds (and device
// coordinates computed from them within int).
constexpr qint64 fenetreMax = qint64(1) << 24;

// One slot of the object table. Libre marks a free slot, and Autre marks an object kept only so
// that it holds an index.
struct Objet {
    enum class Genre { Libre, Stylo, Brosse, Police, Autre } genre = Genre::Libre;
    QPen stylo;
    QBrush brosse;
    QFont police;
    int hauteur = 0;      // logical height of a font (0: the default)
    int inclinaison = 0;  // tenths of a degree, counter-clockwise
    qint64 octets = 0;    // memory held by a pattern bitmap
};

// Everything one save or restore record swaps at once: tools, colours, modes, current position,
// window and clip.
struct Etat {
    QPen stylo{QColor(Qt::black), 0};
    QBrush brosse{Qt::white};
    QFont police{QStringLiteral("Arial")};
    int hauteur = 0;
    int inclinaison = 0;
    QColor texte{Qt::black};
    QColor fond{Qt::white};
    bool fondOpaque = true;
    Qt::FillRule remplissage = Qt::OddEvenFill;
    // Alignment flags as given by the file. Bit 0 uses the current position, bits 1-2 set
    // horizontal placement and bits 3-4 vertical placement (see texte()).
    int alignement = 0;
    QPointF position;
    QPoint origine;
    QSize etendue;
    // The clip region in pixels of the picture, as Windows keeps it; none
    // while nothing is clipped.
    std::optional<QRegion> decoupe;
};

// Draws onto the caller's image and reads the caller's data, both of which must outlive it.
// enregistrement() is called once per record in file order, and arret() must be checked after each
// call: a capped table or stack only records a reason and skips the record.
class Dessinateur {
public:
    Dessinateur(const QByteArray& d, QImage& image, const QRect& fenetre, int nombreObjets,
                const RenduWmf::Budget& budget)
        : m_d(d), m_image(image), m_peintre(&image), m_budget(budget)
    {
        // The header's object count is clamped; every slot starts free in a min-heap, so the
        // lowest index is handed out first.
        const int n = std::clamp(nombreObjets, 0, RenduWmf::objetsMax);
        m_objets.resize(size_t(n));
        std::vector<int> libres(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            libres[static_cast<size_t>(i)] = i;
        m_libres = decltype(m_libres)(std::greater<int>(), std::move(libres));
        m_peintre.setRenderHint(QPainter::Antialiasing, false);
        // Bitmaps are stretched as Windows does by default: pixels copied, not blended.
        m_peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The header's window maps onto the whole image until a record changes it.
        m_etat.origine = fenetre.topLeft();
        m_etat.etendue = fenetre.size();
        appliquerFenetre();
        appliquerOutils();
    }

    // Why the drawing must stop here; empty while it may go on.
    const QString& arret() const { return m_arret; }

    // debut is the record's byte offset and nombreMots its length including the 3-word header, so
    // m_mots counts parameter words. Coordinates come in reverse order: for a point, p(1) is x and
    // p(0) is y.
    void enregistrement(quint16 fonction, qsizetype debut, qsizetype nombreMots)
    {
        m_debut = debut;
        m_mots = nombreMots - 3;
        // The painter takes a new clip region only before something is
        // drawn: giving it each step of a long run of clip records would
        // cost far more than the region itself.
        if (m_decoupeEnAttente && !changeLaDecoupe(fonction)) {
            m_decoupeEnAttente = false;
            poserDecoupe();
        }
        switch (fonction) {
        case 0x020B: m_etat.origine = QPoint(p(1), p(0)); appliquerFenetre(); break;
        case 0x020C: m_etat.etendue = QSize(p(1), p(0)); appliquerFenetre(); break;
        case 0x020F: deplacerOrigine(p(1), p(0)); break;
        case 0x0410: echelonner(p(3), p(2), p(1), p(0)); break;
        case 0x0201: m_etat.fond = couleurRef(m32(0)); appliquerOutils(); break;
        // Mode 2 is opaque; any other value is transparent.
        case 0x0102: m_etat.fondOpaque = p(0) == 2; appliquerOutils(); break;
        case 0x0209: m_etat.texte = couleurRef(m32(0)); break;
        case 0x012E: m_etat.alignement = quint16(p(0)); break;
        // Mode 2 is winding; any other value is odd-even.
        case 0x0106: m_etat.remplissage = p(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
        case 0x02FA: creerStylo(); break;
        case 0x02FC: creerBrosse(); break;
        case 0x0142: creerBrosseDib(); break;
        case 0x02FB: creerPolice(); break;
        // Not drawn with, but still given an index, so that later indexes match the file's.
        case 0x00F7: case 0x01F9: case 0x06FF: ajouter(Objet{Objet::Genre::Autre, {}, {}, {}, 0, 0, 0}); break;
        case 0x012D: choisir(quint16(p(0))); break;
        case 0x01F0: supprimer(quint16(p(0))); break;
        case 0x001E: sauver(); break;
        case 0x0127: restaurer(p(0)); break;
        case 0x0416: decouper(rect(3, 2, 1, 0), false); break;
        case 0x0415: decouper(rect(3, 2, 1, 0), true); break;
        case 0x012C: // SelectClipRgn: only the null region (no clipping) is known
            if (p(0) == 0) {
                m_etat.decoupe.reset();
                appliquerDecoupe();
            }
            break;
        case 0x0214: m_etat.position = QPointF(p(1), p(0)); break;
        case 0x0213: {
            const QPointF fin(p(1), p(0));
            m_peintre.drawLine(m_etat.position, fin);
            m_etat.position = fin;
            break;
        }
        case 0x041B: m_peintre.drawRect(rect(3, 2, 1, 0)); break;
        // The corner ellipse's width and height are halved into the radii that drawRoundedRect
        // takes.
        case 0x061C: m_peintre.drawRoundedRect(rect(5, 4, 3, 2), p(1) / 2.0, p(0) / 2.0); break;
        case 0x0418: m_peintre.drawEllipse(rect(3, 2, 1, 0)); break;
        case 0x0817: case 0x081A: case 0x0830: arc(fonction); break;
        case 0x0324: case 0x0325: polygone(fonction == 0x0324); break;
        case 0x0538: polyPolygone(); break;
        // One point in the record's colour with a hairline pen; the current pen is put back after.
        case 0x041F: {
            const QPen garde = m_peintre.pen();
            m_peintre.setPen(QPen(couleurRef(m32(0)), 0));
            m_peintre.drawPoint(QPointF(p(3), p(2)));
            m_peintre.setPen(garde);
            break;
        }
        case 0x061D: motif(m32(0), QRectF(p(5), p(4), p(3), p(2))); break;
        // Word 0 is the byte length and the bytes, padded to whole words, come next; the point
        // follows them. For example, length 5 takes 3 words, so y is p(4) and x is p(5).
        case 0x0521: {
            const int longueur = p(0);
            const int mots = (longueur + 1) / 2;
            texte(QPointF(p(2 + mots), p(1 + mots)), octets(1, longueur), false);
            break;
        }
        case 0x0A32: texteEtendu(); break;
        case 0x0F43: // StretchDIB
            dib(11, QRectF(p(10), p(9), p(8), p(7)), QRect(p(6), p(5), p(4), p(3)));
            break;
        case 0x0B41: // DIBStretchBlt
            // A record carrying a bitmap has more than 11 parameter words. Without one, it only
            // fills a rectangle whose x, y, width and height are in the last four words.
            if (m_mots > 11)
                dib(10, QRectF(p(9), p(8), p(7), p(6)), QRect(p(5), p(4), p(3), p(2)));
            else
                motif(m32(0), QRectF(p(m_mots - 1), p(m_mots - 2), p(m_mots - 3), p(m_mots - 4)));
            break;
        case 0x0940: // DIBBitBlt
            if (m_mots > 9)
                dib(8, QRectF(p(7), p(6), p(5), p(4)), QRect(p(3), p(2), p(5), p(4)));
            else
                motif(m32(0), QRectF(p(m_mots - 1), p(m_mots - 2), p(m_mots - 3), p(m_mots - 4)));
            break;
        case 0x0D33: // SetDIBitsToDevice
            // The source size again repeats the destination's, p(6) and p(5).
            dib(9, QRectF(p(8), p(7), p(6), p(5)), QRect(p(4), p(3), p(6), p(5)));
            break;
        default: break;
        }
    }

private:
    // Parameter i is the i-th word after the 6-byte record header; an index outside the record
    // gives 0, so a short record never reads its neighbour.
    qint16 p(qsizetype i) const { return i >= 0 && i < m_mots ? s16(m_d, m_debut + 6 + 2 * i) : 0; }
    // Two words make one value, the low word first.
    quint32 m32(qsizetype i) const { return quint32(quint16(p(i))) | (quint32(quint16(p(i + 1))) << 16); }
    // The bytes from parameter word mot, cut at the record's end; empty when the start lies past
    // that end or the length is negative.
    QByteArray octets(qsizetype mot, qsizetype longueur) const
    {
        const qsizetype debut = m_debut + 6 + 2 * mot;
        const qsizetype fin = m_debut + 6 + 2 * m_mots;
        if (longueur < 0 || debut > fin)
            return QByteArray();
        return m_d.mid(debut, std::min(longueur, fin - debut));
    }
    // A rectangle given as left, top, right and bottom parameters.
    QRectF rect(int gauche, int haut, int droite, int bas) const
    {
        // Normalised, so a rectangle given right-to-left or bottom-to-top draws the same.
        return QRectF(QPointF(p(gauche), p(haut)), QPointF(p(droite), p(bas))).normalized();
    }
    void arreter(const QString& raison)
    {
        if (m_arret.isEmpty())
            m_arret = raison;
    }

    // A zero extent becomes 1, so that the window-to-viewport mapping never divides by zero.
    void appliquerFenetre()
    {
        QSize e = m_etat.etendue;
        if (e.width() == 0)
            e.setWidth(1);
        if (e.height() == 0)
            e.setHeight(1);
        m_peintre.setWindow(m_etat.origine.x(), m_etat.origine.y(), e.width(), e.height());
        m_peintre.setViewport(0, 0, m_image.width(), m_image.height());
    }
    // OffsetWindowOrg, passed over when the origin would leave its bounds.
    void deplacerOrigine(int dx, int dy)
    {
        // Computed in qint64, so the bounds test itself cannot overflow.
        const qint64 x = qint64(m_etat.origine.x()) + dx, y = qint64(m_etat.origine.y()) + dy;
        if (std::abs(x) > fenetreMax || std::abs(y) > fenetreMax)
            return;
        m_etat.origine = QPoint(int(x), int(y));
        appliquerFenetre();
    }
    // ScaleWindowExt, passed over when a divisor is zero or the extent would
    // leave its bounds.
    void echelonner(int xNum, int xDenom, int yNum, int yDenom)
    {
        if (xDenom == 0 || yDenom == 0)
            return;
        // For example, a width of 1000 scaled by 3/2 gives 1500; qint64 keeps the product from
        // overflowing.
        const qint64 l = qint64(m_etat.etendue.width()) * xNum / xDenom;
        const qint64 h = qint64(m_etat.etendue.height()) * yNum / yDenom;
        if (std::abs(l) > fenetreMax || std::abs(h) > fenetreMax)
            return;
        m_etat.etendue = QSize(int(l), int(h));
        appliquerFenetre();
    }
    void appliquerOutils()
    {
        m_peintre.setPen(m_etat.stylo);
        m_peintre.setBrush(m_etat.brosse);
        m_peintre.setBackground(m_etat.fond);
        m_peintre.setBackgroundMode(m_etat.fondOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
    }

    // The pixels of the picture that a logical rectangle covers, its corners
    // rounded as Windows rounds them; never more than the picture.
    QRect enPixels(const QRectF& r) const
    {
        // The rectangle goes through window and world transforms into image coordinates, then its
        // corners are rounded: 10.4 to 20.6 covers pixels 10 to 20.
        const QRectF surImage = m_peintre.combinedTransform().mapRect(r).intersected(QRectF(m_image.rect()));
        if (surImage.isEmpty())
            return QRect();
        return QRect(QPoint(qRound(surImage.left()), qRound(surImage.top())),
                     QPoint(qRound(surImage.right()) - 1, qRound(surImage.bottom()) - 1));
    }
    // IntersectClipRect and ExcludeClipRect, on a region of rectangles (its
    // cost grows with the rectangles it holds, which are capped).
    void decouper(const QRectF& r, bool exclure)
    {
        // No clip yet means the whole image.
        const QRegion avant = m_etat.decoupe.value_or(QRegion(m_image.rect()));
        const QRect pixels = enPixels(r);
        QRegion apres = exclure ? avant.subtracted(QRegion(pixels)) : avant.intersected(pixels);
        // When the cap is passed, the previous region is kept and the drawing stops.
        if (apres.rectCount() > RenduWmf::rectanglesDecoupeMax) {
            arreter(QStringLiteral("Région de découpe trop complexe"));
            return;
        }
        m_etat.decoupe = std::move(apres);
        appliquerDecoupe();
    }
    // Records that change only the clip; while a run of them lasts, the pending region is not
    // given to the painter.
    static bool changeLaDecoupe(quint16 fonction)
    {
        return fonction == 0x0415 || fonction == 0x0416 || fonction == 0x012C || fonction == 0x001E
            || fonction == 0x0127;
    }
    // Only marks the region as pending; enregistrement() hands it to the painter before the next
    // record that draws or sets tools.
    void appliquerDecoupe() { m_decoupeEnAttente = true; }
    void poserDecoupe()
    {
        if (!m_etat.decoupe) {
            m_peintre.setClipping(false);
            return;
        }
        // The region is in pixels: set it with no transformation.
        const QTransform monde = m_peintre.worldTransform();
        m_peintre.setViewTransformEnabled(false);
        m_peintre.resetTransform();
        m_peintre.setClipRegion(*m_etat.decoupe);
        m_peintre.setViewTransformEnabled(true);
        m_peintre.setWorldTransform(monde);
    }

    // The lowest free index takes the new object, as Windows fills its
    // table; free indexes wait in a heap, so that a long file never scans
    // the table again and again.
    void ajouter(const Objet& o)
    {
        // For example, with slots 0 to 3 taken and 1 deleted, the next object gets 1.
        qsizetype index;
        if (!m_libres.empty()) {
            index = m_libres.top();
            m_libres.pop();
        } else if (m_objets.size() < size_t(RenduWmf::objetsMax)) {
            index = qsizetype(m_objets.size());
            m_objets.emplace_back();
        } else {
            arreter(QStringLiteral("Table des objets pleine"));
            return;
        }
        m_objets[size_t(index)] = o;
        // m_tenus sums the pattern bytes held now; passing the budget stops the drawing, although
        // the object is stored.
        m_tenus += o.octets;
        if (m_tenus > m_budget.octets)
            arreter(QStringLiteral("Mémoire du dessin épuisée"));
    }
    void supprimer(quint16 index)
    {
        // Deleting a free or out-of-range index is ignored, so no index ever enters the heap
        // twice.
        if (index >= m_objets.size() || m_objets[index].genre == Objet::Genre::Libre)
            return;
        m_tenus -= m_objets[index].octets;
        m_objets[index] = Objet{};
        m_libres.push(index);
    }
    void creerStylo()
    {
        Objet o;
        o.genre = Objet::Genre::Stylo;
        // The low four bits choose the dash; 5 draws no line and an unknown value draws solid.
        const int style = quint16(p(0)) & 0x0F;
        const int largeur = std::abs(p(1));
        o.stylo = QPen(couleurRef(m32(3)), largeur);
        // Width 0 gives one-pixel lines at any scale.
        o.stylo.setCosmetic(largeur == 0);
        switch (style) {
        case 1: o.stylo.setStyle(Qt::DashLine); break;
        case 2: o.stylo.setStyle(Qt::DotLine); break;
        case 3: o.stylo.setStyle(Qt::DashDotLine); break;
        case 4: o.stylo.setStyle(Qt::DashDotDotLine); break;
        case 5: o.stylo.setStyle(Qt::NoPen); break;
        default: o.stylo.setStyle(Qt::SolidLine); break;
        }
        ajouter(o);
    }
    void creerBrosse()
    {
        Objet o;
        o.genre = Objet::Genre::Brosse;
        const QColor c = couleurRef(m32(1));
        // Style 1 is hollow and 2 is hatched, with the hatch in word 3; any other style is solid.
        switch (quint16(p(0))) {
        case 1: o.brosse = QBrush(Qt::NoBrush); break;
        case 2: {
            static const Qt::BrushStyle hachures[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern,
                                                      Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            const int h = quint16(p(3));
            // A hatch past the six known ones draws solid rather than indexing past the array.
            o.brosse = QBrush(c, h < 6 ? hachures[h] : Qt::SolidPattern);
            break;
        }
        default: o.brosse = QBrush(c); break;
        }
        ajouter(o);
    }
    void creerBrosseDib()
    {
        Objet o;
        o.genre = Objet::Genre::Brosse;
        // The bitmap starts at word 2; an unreadable one becomes a grey brush, so selecting it
        // still changes the brush.
        const QImage motif = imageDib(octets(2, m_mots * 2));
        o.brosse = motif.isNull() ? QBrush(Qt::gray) : QBrush(motif);
        o.octets = motif.sizeInBytes();
        ajouter(o);
    }
    void creerPolice()
    {
        Objet o;
        o.genre = Objet::Genre::Police;
        // Height is word 0 and escapement word 2; weight is word 4, with 600 and above drawn bold.
        o.hauteur = p(0);
        o.inclinaison = p(2);
        // From word 5: the italic, underline and strike-out flags in the first three bytes, then
        // at byte 8 a face name of up to 32 bytes ending at its first zero byte.
        const QByteArray b = octets(5, 8 + 32);
        QByteArray nom = b.mid(8);
        const qsizetype zero = nom.indexOf('\0');
        if (zero >= 0)
            nom.truncate(zero);
        o.police = QFont(nom.isEmpty() ? QStringLiteral("Arial") : Cp1252::decoder(nom));
        const int graisse = p(4);
        o.police.setWeight(graisse >= 600 ? QFont::Bold : QFont::Normal);
        o.police.setItalic(b.size() > 0 && b[0] != 0);
        o.police.setUnderline(b.size() > 1 && b[1] != 0);
        o.police.setStrikeOut(b.size() > 2 && b[2] != 0);
        ajouter(o);
    }
    void choisir(quint16 index)
    {
        // An out-of-range index changes nothing; a free slot or an Autre object returns below with
        // the tools untouched.
        if (index >= m_objets.size())
            return;
        const Objet& o = m_objets[index];
        switch (o.genre) {
        case Objet::Genre::Stylo: m_etat.stylo = o.stylo; break;
        case Objet::Genre::Brosse: m_etat.brosse = o.brosse; break;
        case Objet::Genre::Police:
            m_etat.police = o.police;
            m_etat.hauteur = o.hauteur;
            m_etat.inclinaison = o.inclinaison;
            break;
        default: return;
        }
        appliquerOutils();
    }
    void sauver()
    {
        // Past sauvegardesMax, the state is not pushed and the drawing stops.
        if (m_pile.size() >= size_t(RenduWmf::sauvegardesMax)) {
            arreter(QStringLiteral("Trop d'états sauvegardés"));
            return;
        }
        m_pile.push_back(m_etat);
    }
    void restaurer(int n)
    {
        // A negative n counts back from the top; otherwise n names a level, 1 being the oldest.
        // With 3 saved, -1 restores the newest and 1 or 0 restores the oldest, emptying the stack;
        // n of 4 or more does nothing.
        const qint64 combien = n < 0 ? -qint64(n) : qint64(m_pile.size()) - n + 1;
        if (combien <= 0 || m_pile.empty())
            return;
        const size_t reste = size_t(std::max<qint64>(0, qint64(m_pile.size()) - combien));
        m_etat = m_pile[reste];
        m_pile.resize(reste);
        // The restored state replaces window, tools and clip, so all three are applied again; the
        // clip waits as usual.
        appliquerFenetre();
        appliquerOutils();
        appliquerDecoupe();
    }

    void arc(quint16 fonction)
    {
        // Bounding box in words 4-7, start point in words 2-3, end point in words 0-1. Angles are
        // taken from the centre with y flipped and the sweep forced into (0, 360], so equal points
        // give a full ellipse. Qt takes sixteenths of a degree: 90 becomes 1440.
        const QRectF r = rect(7, 6, 5, 4);
        const QPointF centre = r.center();
        auto angle = [&](qreal x, qreal y) { return std::atan2(-(y - centre.y()), x - centre.x()) * 180.0 / M_PI; };
        const qreal depart = angle(p(3), p(2));
        qreal etendue = angle(p(1), p(0)) - depart;
        while (etendue <= 0)
            etendue += 360;
        const int a = int(std::lround(depart * 16)), e = int(std::lround(etendue * 16));
        if (fonction == 0x0817)
            m_peintre.drawArc(r, a, e);
        else if (fonction == 0x081A)
            m_peintre.drawPie(r, a, e);
        else
            m_peintre.drawChord(r, a, e);
    }
    QPolygonF points(qsizetype premierMot, qsizetype nombre) const
    {
        QPolygonF poly;
        // The count is clamped to the pairs the record holds, so an oversized count never reads
        // past the record.
        nombre = std::clamp<qsizetype>(nombre, 0, std::max<qsizetype>(0, (m_mots - premierMot) / 2));
        for (qsizetype i = 0; i < nombre; ++i)
            poly << QPointF(p(premierMot + 2 * i), p(premierMot + 2 * i + 1));
        return poly;
    }
    void polygone(bool ferme)
    {
        // Point count in word 0, then x, y pairs.
        const QPolygonF poly = points(1, quint16(p(0)));
        if (ferme)
            m_peintre.drawPolygon(poly, m_etat.remplissage);
        else
            m_peintre.drawPolyline(poly);
    }
    // Word 0 holds the polygon count, then one count per polygon, then all the points in a single
    // run. For example, with 2 polygons of 3 and 4 points, the counts are words 1-2 and the points
    // start at word 3, the second polygon at word 9.
    void polyPolygone()
    {
        const int n = quint16(p(0));
        QPainterPath chemin;
        chemin.setFillRule(m_etat.remplissage);
        qsizetype mot = 1 + n;
        // Stops once the running offset passes the record's end.
        for (int i = 0; i < n && mot < m_mots; ++i) {
            const int compte = quint16(p(1 + i));
            chemin.addPolygon(points(mot, compte));
            chemin.closeSubpath();
            mot += 2 * qsizetype(compte);
        }
        m_peintre.drawPath(chemin);
    }
    void motif(quint32 rop, const QRectF& r)
    {
        // Only three operation codes are drawn (fill black, fill white, fill with the current
        // brush); any other draws nothing.
        switch (rop) {
        case 0x00000042: m_peintre.fillRect(r.normalized(), Qt::black); break;
        case 0x00FF0062: m_peintre.fillRect(r.normalized(), Qt::white); break;
        case 0x00F00021: m_peintre.fillRect(r.normalized(), m_etat.brosse); break;
        default: break;
        }
    }
    void dib(qsizetype motDib, const QRectF& cible, QRect source)
    {
        const QImage image = imageDib(octets(motDib, m_mots * 2));
        if (image.isNull())
            return;
        // Source rows count from the bottom of a bottom-up bitmap.
        const QByteArray entete = octets(motDib, 16);
        // A core header (size 12) is always bottom-up; otherwise a positive height is. For
        // example, height 100, source top 10 and height 20 take rows 70 to 89 of the decoded
        // image.
        const bool basEnHaut = u32(entete, 0) == 12 ? true : qint32(u32(entete, 8)) > 0;
        // An empty source rectangle takes the whole bitmap.
        if (source.width() <= 0 || source.height() <= 0)
            source = image.rect();
        else if (basEnHaut)
            source.moveTop(image.height() - source.top() - source.height());
        // Clipped to the bitmap, so a source reaching outside it draws only its inner part.
        m_peintre.drawImage(cible.normalized(), image, source.intersected(image.rect()));
    }

    void texte(QPointF point, const QByteArray& octetsTexte, bool unCadre, const QRectF& cadre = QRectF(),
               bool opaque = false)
    {
        const QString chaine = Cp1252::decoder(octetsTexte);
        // Bit 0: the text is drawn at, and then advances, the current position instead of the
        // given point.
        if (m_etat.alignement & 1)
            point = m_etat.position;
        const QTransform vers = m_peintre.transform();
        const QPointF ecran = vers.map(point);
        // Text is drawn in image pixels: the logical height times the vertical scale gives the
        // pixel size, and with no height set, 16 pixels. For example, height 200 at scale 0.1
        // gives 20.
        const qreal echelle = std::abs(vers.m22()) > 0 ? std::abs(vers.m22()) : 1.0;
        // Letters never grow past twice the largest picture.
        const qreal pixels = (m_etat.hauteur ? std::abs(m_etat.hauteur) : 16 / echelle) * echelle;
        QFont police = m_etat.police;
        police.setPixelSize(int(std::lround(std::clamp<qreal>(pixels, 1, 2 * RenduWmf::coteMax))));
        const QFontMetricsF mesure(police);
        const qreal largeur = mesure.horizontalAdvance(chaine);
        qreal x = 0, y = mesure.ascent();
        // Horizontal: 2 ends the text at the point and 6 centres it, otherwise it starts there.
        // Vertical: 8 puts the bottom at the point and 24 the baseline, otherwise the top.
        switch (m_etat.alignement & 6) {
        case 2: x = -largeur; break;
        case 6: x = -largeur / 2; break;
        default: break;
        }
        switch (m_etat.alignement & 24) {
        case 8: y = -mesure.descent(); break;
        case 24: y = 0; break;
        default: break;
        }
        m_peintre.save();
        // The frame is filled and clipped before the transform reset, so it stays in logical
        // units.
        if (opaque && unCadre)
            m_peintre.fillRect(cadre, m_etat.fond);
        if (unCadre && !cadre.isEmpty())
            m_peintre.setClipRect(cadre, Qt::IntersectClip);
        m_peintre.resetTransform();
        m_peintre.translate(ecran);
        // Turned about the point by the escapement, counter-clockwise in the file and so negative
        // for Qt.
        m_peintre.rotate(-m_etat.inclinaison / 10.0);
        m_peintre.setFont(police);
        m_peintre.setPen(m_etat.texte);
        // Opaque background mode fills the text's own box, unless an opaque frame was already
        // filled.
        if (m_etat.fondOpaque && !opaque)
            m_peintre.fillRect(QRectF(x, y - mesure.ascent(), largeur, mesure.height()), m_etat.fond);
        m_peintre.drawText(QPointF(x, y), chaine);
        m_peintre.restore();
        // The current position moves to the end of the text, mapped back into logical units.
        if (m_etat.alignement & 1)
            m_etat.position = vers.inverted().map(ecran + QPointF(largeur, 0));
    }
    void texteEtendu()
    {
        // Point in words 0-1, byte length in word 2, options in word 3; either option bit in
        // 0x0006 means a frame in words 4-7, read left, top, right, bottom, before the text;
        // 0x0002 also fills it.
        const QPointF point(p(1), p(0));
        const int longueur = p(2);
        const int options = quint16(p(3));
        qsizetype mot = 4;
        QRectF cadre;
        const bool unCadre = options & 0x0006;
        if (unCadre) {
            cadre = rect(4, 5, 6, 7);
            mot += 4;
        }
        texte(point, octets(mot, longueur), unCadre, cadre, options & 0x0002);
    }

    const QByteArray& m_d;
    QImage& m_image;
    QPainter m_peintre;
    const RenduWmf::Budget m_budget;
    std::vector<Objet> m_objets;
    // The free indexes, the smallest on top.
    std::priority_queue<int, std::vector<int>, std::greater<int>> m_libres;
    qint64 m_tenus = 0; // bytes held by the objects
    std::vector<Etat> m_pile;
    Etat m_etat;
    qsizetype m_debut = 0;
    qsizetype m_mots = 0;
    // Only the first reason is kept (see arreter()).
    QString m_arret;
    bool m_decoupeEnAttente = false;
};

// What the headers say: where the records begin, the object count, the
// window and the picture's size (empty when none can be told).
struct Entete {
    qsizetype premier = 0;
    int nombreObjets = 0;
    QRect fenetre;
    QSize taille;
};

Entete lireEntete(const QByteArray& d)
{
    Entete e;
    qsizetype entete = 0;
    // Placeable header of 22 bytes: a box in bytes 6-13 and units per inch at byte 14 (0 taken as
    // 1440), sized at 96 per inch. For example, a box 2880 wide gives 2880 * 96 / 1440 = 192
    // pixels.
    if (u32(d, 0) == clePlacable) {
        const int gauche = s16(d, 6), haut = s16(d, 8), droite = s16(d, 10), bas = s16(d, 12);
        const int pouce = u16(d, 14) ? u16(d, 14) : 1440;
        e.fenetre = QRect(gauche, haut, droite - gauche, bas - haut);
        e.taille = QSize(int(std::lround(std::abs(droite - gauche) * 96.0 / pouce)),
                         int(std::lround(std::abs(bas - haut) * 96.0 / pouce)));
        entete = 22;
    }
    // The header size in words is at +2 and the object count at +10; records start after the
    // header, never before 18 bytes in.
    const qsizetype tailleEntete = qsizetype(u16(d, entete + 2)) * 2;
    e.nombreObjets = u16(d, entete + 10);
    e.premier = entete + std::max<qsizetype>(tailleEntete, 18);

    if (e.taille.isEmpty()) {
        // No placeable header: the size is the extent of the metafile's window.
        QPoint origine;
        // The records are scanned for the first extent record, using the latest origin seen before
        // it; a record under 3 words or with function 0 ends the scan.
        for (qsizetype pos = e.premier; pos + 6 <= d.size();) {
            const qsizetype mots = u32(d, pos);
            const quint16 f = u16(d, pos + 4);
            if (mots < 3 || f == 0)
                break;
            if (f == 0x020B)
                origine = QPoint(s16(d, pos + 8), s16(d, pos + 6));
            if (f == 0x020C) {
                e.fenetre = QRect(origine, QSize(s16(d, pos + 8), s16(d, pos + 6)));
                e.taille = QSize(std::abs(e.fenetre.width()), std::abs(e.fenetre.height()));
                break;
            }
            pos += mots * 2;
        }
    }
    // The longer side becomes coteMax and the other shrinks in proportion, never below 1.
    const int cote = std::max(e.taille.width(), e.taille.height());
    if (cote > RenduWmf::coteMax)
        e.taille = QSize(std::max(1, int(qint64(e.taille.width()) * RenduWmf::coteMax / cote)),
                         std::max(1, int(qint64(e.taille.height()) * RenduWmf::coteMax / cote)));
    return e;
}

} // namespace

namespace RenduWmf {

bool estWmf(const QByteArray& octets)
{
    // Either the placeable key with room for both headers (22 + 18 bytes), or a bare header whose
    // first word is 1 or 2, whose size is 9 words and whose version word is one of two values.
    if (u32(octets, 0) == clePlacable)
        return octets.size() >= 22 + 18;
    const quint16 type = u16(octets, 0);
    return octets.size() >= 18 && (type == 1 || type == 2) && u16(octets, 2) == 9
        && (u16(octets, 4) == 0x0300 || u16(octets, 4) == 0x0100);
}

QSize taille(const QByteArray& d)
{
    // The same checks as dessiner, so a size is given only for data it would start drawing.
    if (!estWmf(d) || d.size() > octetsFichierMax)
        return QSize();
    const QSize t = lireEntete(d).taille;
    return t.isEmpty() ? QSize() : t;
}

QImage dessiner(const QByteArray& d, QString* erreur, const Budget& budget)
{
    auto signaler = [&](const QString& raison) {
        if (erreur)
            *erreur = raison;
    };
    if (!estWmf(d)) {
        signaler(QStringLiteral("Pas un métafichier Windows"));
        return QImage();
    }
    if (d.size() > octetsFichierMax) {
        signaler(QStringLiteral("Métafichier trop grand"));
        return QImage();
    }
    const Entete entete = lireEntete(d);
    if (entete.taille.isEmpty()) {
        signaler(QStringLiteral("Métafichier sans dimensions"));
        return QImage();
    }

    // Drawing starts on white, so undrawn parts, and anything after a stop, stay white.
    QImage image(entete.taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QElapsedTimer chrono;
        chrono.start();
        Dessinateur dessin(d, image, entete.fenetre, entete.nombreObjets, budget);
        qsizetype pos = entete.premier;
        qint64 enregistrements = 0;
        while (pos + 6 <= d.size()) {
            const quint32 mots = u32(d, pos);
            const quint16 fonction = u16(d, pos + 4);
            // A zero function, a length under 3 words or a record running past the data ends the
            // drawing quietly, with no error reported.
            if (fonction == 0 || mots < 3 || pos + qsizetype(mots) * 2 > d.size())
                break;
            if (enregistrements++ >= budget.enregistrements) {
                signaler(QStringLiteral("Dessin interrompu : trop d'enregistrements"));
                break;
            }
            // The time is checked only between records, so one slow record can run past the
            // budget.
            if (chrono.elapsed() >= budget.millisecondes) {
                signaler(QStringLiteral("Dessin interrompu : trop long"));
                break;
            }
            dessin.enregistrement(fonction, pos, qsizetype(mots));
            // What was drawn before the stop is kept and returned with the reason.
            if (!dessin.arret().isEmpty()) {
                signaler(QStringLiteral("Dessin interrompu : ") + dessin.arret());
                break;
            }
            pos += qsizetype(mots) * 2;
        }
    }
    // Returned even when interrupted; only erreur tells the two cases apart.
    return image;
}

}
