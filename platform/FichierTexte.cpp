#include "FichierTexte.h"
#include "AttributsFichier.h"
#include "Cp1252.h"
#include "FichierOrdinaire.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QStringList FichierTexte::decouperLignes(const QString& texte, qsizetype lignesMax)
{
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (lignesMax >= 0 && lignes.size() >= lignesMax)
            return lignes;
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(texte.mid(debut, i - debut));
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
    // A file whose owner may not write it is read-only for everyone, the
    // superuser included, whom the access check alone would let through.
    const QFileInfo cible(cheminNatif);
    if (cible.exists() && !(cible.permissions() & QFileDevice::WriteOwner)) {
        if (erreur)
            *erreur = QStringLiteral("Fichier en lecture seule : %1").arg(cheminNatif);
        return false;
    }
    QSaveFile f(cheminNatif);
    // Unbuffered, and flushed before the commit: a short write (a full disk)
    // shows in write()'s answer, where QSaveFile would let a failed final
    // flush pass as a success.
    qint64 ecrits = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ? f.write(octets) : -1;
    // A short write says no reason: writing the rest meets the failure
    // itself (a full disk), which then tells why.
    if (ecrits >= 0 && ecrits < octets.size()) {
        const qint64 reste = f.write(octets.constData() + ecrits, octets.size() - ecrits);
        if (reste > 0)
            ecrits += reste;
    }
    // The file replaced keeps its owner, group and mode.
    if (ecrits != octets.size() || !f.flush() || AttributsFichier::reporter(int(f.handle()), cheminNatif) != 0
        || !f.commit()) {
        if (erreur)
            *erreur = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

bool FichierTexte::ajouterLigne(const QString& cheminNatif, const QString& ligne, QString* erreur)
{
    QFile f(cheminNatif);
    const QByteArray octets = Cp1252::encoder(ligne) + "\r\n";
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) || f.write(octets) != octets.size() || !f.flush()) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    return true;
}
