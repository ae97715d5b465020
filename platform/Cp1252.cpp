/*
 * Converts bytes to text and back, one character per byte. Bytes outside 0x80–0x9F keep their
 * value as the code point, and those inside go through kHaut; encoding searches kHaut the other
 * way.
 */
#include "Cp1252.h"

namespace {
// 0x80 to 0x9F; the undefined bytes map to their own C1 control character.
constexpr char16_t kHaut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int octetPour(char16_t u)
{
    // Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Code points from 0x80 to
    // 0x9F fall to the table, which holds only those the undefined bytes map to.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // A linear search of the 32 entries; -1 when the character has no byte.
    for (int i = 0; i < 32; ++i)
        if (kHaut[i] == u)
            return 0x80 + i;
    return -1;
}
}

namespace Cp1252 {

QString decoder(const QByteArray& octets)
{
    QString texte;
    texte.resize(octets.size());
    QChar* sortie = texte.data();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        sortie[i] = QChar(o >= 0x80 && o < 0xA0 ? kHaut[o - 0x80] : char16_t(o));
    }
    return texte;
}

QByteArray encoder(const QString& texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        // A surrogate pair gives one "?", not two: the low half is skipped and the high half,
        // having no byte, becomes "?".
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            ++i; // one character outside the code page, one "?"
        const int o = octetPour(c.unicode());
        octets.append(o < 0 ? '?' : char(o));
    }
    return octets;
}

bool representable(QChar c)
{
    return octetPour(c.unicode()) >= 0;
}

}
