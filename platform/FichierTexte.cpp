#include "FichierTexte.h"
#include "AttributsFichier.h"
#include "Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QStringList FichierTexte::decouperLignes(const QString& texte)
{
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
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

std::optional<QStringList> FichierTexte::lireLignes(const QString& cheminNatif, QString* erreur)
{
    QFile f(cheminNatif);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = f.errorString();
        return std::nullopt;
    }
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (erreur)
            *erreur = f.errorString();
        return std::nullopt;
    }
    return decouperLignes(Cp1252::decoder(octets));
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
    // The file replaced keeps its owner, group and mode.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(octets) != octets.size() || !f.flush()
        || AttributsFichier::reporter(int(f.handle()), cheminNatif) != 0 || !f.commit()) {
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
