/*
 * Reads and writes Windows-1252 text with CR LF line ends. Reads go through FichierOrdinaire's
 * bounded read, then decoding and line cutting. Whole-file writes encode the lines and hand the
 * bytes to RemplacementFichier. Appends write straight to the file.
 */
#include "FichierTexte.h"
#include "Cp1252.h"
#include "FichierOrdinaire.h"
#include "RemplacementFichier.h"

#include <QFile>

QStringList FichierTexte::decouperLignes(const QString& texte, qsizetype lignesMax)
{
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Checked before each character, so once lignesMax lines are cut the rest is dropped, even
        // an unterminated tail; with lignesMax 0 the list is empty.
        if (lignesMax >= 0 && lignes.size() >= lignesMax)
            return lignes;
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(texte.mid(debut, i - debut));
        // CR directly followed by LF is one line end: "a\r\nb" gives "a" and "b", while "a\r\rb"
        // gives "a", "" and "b".
        if (c == u'\r' && i + 1 < n && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

std::optional<QStringList> FichierTexte::lireLignes(const QString& cheminNatif, QString* erreur, qsizetype lignesMax)
{
    // Only the message is asked for, not the refusal reason; the bound is the class's octetsMax.
    const std::optional<QByteArray> octets = FichierOrdinaire::lire(cheminNatif, octetsMax, nullptr, erreur);
    if (!octets)
        return std::nullopt;
    return decouperLignes(Cp1252::decoder(*octets), lignesMax);
}

bool FichierTexte::ecrireLignes(const QString& cheminNatif, const QStringList& lignes, QString* erreur)
{
    QByteArray octets;
    for (const QString& ligne : lignes) {
        octets += Cp1252::encoder(ligne);
        octets += "\r\n";
    }
    return remplacerOctets(cheminNatif, octets, erreur);
}

bool FichierTexte::remplacerOctets(const QString& cheminNatif, const QByteArray& octets, QString* erreur)
{
    const RemplacementFichier::Resultat r = RemplacementFichier::remplacerOctets(cheminNatif, octets);
    if (!r && erreur)
        *erreur = r.erreur;
    return bool(r);
}

bool FichierTexte::ajouterLigne(const QString& cheminNatif, const QString& ligne, QString* erreur)
{
    QFile f(cheminNatif);
    const QByteArray octets = Cp1252::encoder(ligne) + "\r\n";
    // Unbuffered, with the written count and the flush both checked, so a short write fails at
    // once; erreur gets the QFile's message.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) || f.write(octets) != octets.size() || !f.flush()) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    return true;
}
