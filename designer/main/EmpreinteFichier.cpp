#include "EmpreinteFichier.h"
#include "CarteLecteurs.h"

#include <QCryptographicHash>
#include <QFile>

EmpreinteFichier EmpreinteFichier::de(const QString& cheminWindows)
{
    EmpreinteFichier e;
    if (cheminWindows.isEmpty())
        return e;
    QFile f(versNatif(cheminWindows));
    if (!f.open(QIODevice::ReadOnly))
        return e;
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return e;
    e.existe = true;
    e.taille = f.size();
    e.condense = h.result();
    return e;
}

bool EmpreinteFichier::memeContenu(const EmpreinteFichier& autre) const
{
    return existe == autre.existe && taille == autre.taille && condense == autre.condense;
}
