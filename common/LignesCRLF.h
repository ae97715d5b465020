#pragma once
#include <QByteArray>
#include <cstddef>

// Gives a text received in pieces the system's CR LF line ends: an LF alone
// gets its CR, a CR LF stays as it is, even when its two characters come
// in two pieces. One object per text, fed its pieces in order.
class LignesCRLF {
public:
    QByteArray convertir(const char* donnees, std::size_t n)
    {
        QByteArray lignes;
        lignes.reserve(qsizetype(n) + 16);
        for (std::size_t i = 0; i < n; ++i) {
            if (donnees[i] == '\n' && !m_apresCR)
                lignes += '\r';
            lignes += donnees[i];
            m_apresCR = donnees[i] == '\r';
        }
        return lignes;
    }

private:
    bool m_apresCR = false;
};
