#pragma once
// Windows metafiles written record by record, as a test (or a fuzzing seed)
// needs one.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QtEndian>
#include <algorithm>

class EcrivainWmf {
public:
    // One record: its function, its 16-bit parameters, then raw bytes (a
    // bitmap, a text), padded to a whole word.
    void enregistrement(quint16 fonction, const QList<qint16>& parametres, const QByteArray& suite = QByteArray())
    {
        QByteArray r;
        const qsizetype mots = 3 + parametres.size() + (suite.size() + 1) / 2;
        mot32(r, quint32(mots));
        mot(r, fonction);
        for (qint16 p : parametres)
            mot(r, quint16(p));
        r += suite;
        if (suite.size() % 2)
            r += '\0';
        m_corps += r;
        m_plusGrand = std::max<qsizetype>(m_plusGrand, mots);
    }
    // The same record `fois` times, written once and copied (large files).
    void repeter(int fois, quint16 fonction, const QList<qint16>& parametres, const QByteArray& suite = QByteArray())
    {
        const qsizetype avant = m_corps.size();
        enregistrement(fonction, parametres, suite);
        const QByteArray un = m_corps.mid(avant);
        m_corps.reserve(m_corps.size() + un.size() * qsizetype(fois));
        for (int i = 1; i < fois; ++i)
            m_corps += un;
    }
    static QList<qint16> couleur(int r, int g, int b) { return {qint16(r | (g << 8)), qint16(b)}; }
    // A solid brush (CreateBrushIndirect) in a colour.
    void brosse(int r, int g, int b) { enregistrement(0x02FC, QList<qint16>{0} + couleur(r, g, b) + QList<qint16>{0}); }
    // A rectangle given as left, top, right and bottom.
    void rectangle(int gauche, int haut, int droite, int bas)
    {
        enregistrement(0x041B, {qint16(bas), qint16(droite), qint16(haut), qint16(gauche)});
    }
    // A font (CreateFontIndirect) of a height, a weight and a face name.
    void police(int hauteur, int graisse, const QByteArray& nom = "Arial")
    {
        QByteArray suite(18, '\0');
        suite += nom.leftJustified(32, '\0', true);
        enregistrement(0x02FB, {qint16(hauteur), 0, 0, 0, qint16(graisse)}, suite);
    }

    // The whole file: with the placeable header when asked (its box, in
    // units of `pouce` a inch), then the standard header and the records.
    QByteArray octets(bool placable, QRect boite = QRect(), int pouce = 1440, quint16 objets = 8) const
    {
        QByteArray fin;
        mot32(fin, 3);
        mot(fin, 0);
        const QByteArray corps = m_corps + fin;
        QByteArray d;
        if (placable) {
            mot32(d, 0x9AC6CDD7);
            mot(d, 0);
            for (int v : {boite.left(), boite.top(), boite.left() + boite.width(), boite.top() + boite.height()})
                mot(d, quint16(qint16(v)));
            mot(d, quint16(pouce));
            mot32(d, 0);
            quint16 somme = 0;
            for (int i = 0; i < 10; ++i)
                somme ^= qFromLittleEndian<quint16>(d.constData() + 2 * i);
            mot(d, somme);
        }
        mot(d, 1);
        mot(d, 9);
        mot(d, 0x0300);
        mot32(d, quint32(9 + corps.size() / 2));
        mot(d, objets);
        mot32(d, quint32(m_plusGrand));
        mot(d, 0);
        return d + corps;
    }

    // A device-independent bitmap of `largeur` by `hauteur` pixels, 24 bits,
    // bottom-up, every pixel of one colour (blue, green, red bytes).
    static QByteArray dib(int largeur, int hauteur, quint8 bleu, quint8 vert, quint8 rouge)
    {
        QByteArray d = enteteDib(largeur, hauteur, 24, 0);
        const int ligne = (largeur * 3 + 3) / 4 * 4;
        for (int y = 0; y < hauteur; ++y) {
            QByteArray l(ligne, '\0');
            for (int x = 0; x < largeur; ++x) {
                l[3 * x] = char(bleu);
                l[3 * x + 1] = char(vert);
                l[3 * x + 2] = char(rouge);
            }
            d += l;
        }
        return d;
    }
    // The 40-byte header of a bitmap: its size, bits a pixel and compression
    // (0 none, 1 RLE8...); no colour table follows.
    static QByteArray enteteDib(qint32 largeur, qint32 hauteur, quint16 bits, quint32 compression)
    {
        QByteArray d(40, '\0');
        qToLittleEndian<quint32>(40, d.data());
        qToLittleEndian<qint32>(largeur, d.data() + 4);
        qToLittleEndian<qint32>(hauteur, d.data() + 8);
        qToLittleEndian<quint16>(1, d.data() + 12);
        qToLittleEndian<quint16>(bits, d.data() + 14);
        qToLittleEndian<quint32>(compression, d.data() + 16);
        return d;
    }

private:
    static void mot(QByteArray& d, quint16 v)
    {
        d += char(v & 0xFF);
        d += char(v >> 8);
    }
    static void mot32(QByteArray& d, quint32 v)
    {
        mot(d, quint16(v & 0xFFFF));
        mot(d, quint16(v >> 16));
    }
    QByteArray m_corps;
    qsizetype m_plusGrand = 3;
};
