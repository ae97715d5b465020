#include "FichierOrdinaire.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FichierOrdinaire::Refus FichierOrdinaire::ouvrir(QFile& fichier, const QString& cheminNatif, qint64 octetsMax)
{
    if (cheminNatif.isEmpty())
        return Refus::Introuvable;
    // O_NONBLOCK: opening a named pipe that no program writes to returns at
    // once instead of waiting for a writer.
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(cheminNatif).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // ENXIO: a socket, or a device with nothing behind it.
        if (errno == ENXIO)
            return Refus::PasUnFichier;
        return errno == ENOENT || errno == ENOTDIR ? Refus::Introuvable : Refus::Illisible;
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) {
        ::close(fd);
        return Refus::Illisible;
    }
    if (!S_ISREG(etat.st_mode)) {
        ::close(fd);
        return Refus::PasUnFichier;
    }
    if (etat.st_size > octetsMax) {
        ::close(fd);
        return Refus::TropGrand;
    }
    // An ordinary file: reads go back to the usual blocking ones.
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux < 0 || ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) != 0
        || !fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refus::Illisible;
    }
    return Refus::Aucun;
}

std::optional<QByteArray> FichierOrdinaire::lire(const QString& cheminNatif, qint64 octetsMax, Refus* refus,
                                                 QString* erreur)
{
    const auto refuser = [&](Refus r, const QString& texteErreur) -> std::optional<QByteArray> {
        if (refus)
            *refus = r;
        if (erreur)
            *erreur = texteErreur;
        return std::nullopt;
    };
    QFile fichier;
    const Refus r = ouvrir(fichier, cheminNatif, octetsMax);
    if (r != Refus::Aucun)
        return refuser(r, texte(r, cheminNatif, octetsMax));
    // Read by blocks up to the end: a file that grows past the bound while
    // it is read is refused as soon as it does.
    QByteArray octets;
    octets.reserve(std::min(fichier.size(), octetsMax));
    char bloc[64 * 1024];
    for (;;) {
        const qint64 lus = fichier.read(bloc, sizeof bloc);
        if (lus < 0)
            return refuser(Refus::Illisible, fichier.errorString());
        if (lus == 0)
            break;
        if (octets.size() + lus > octetsMax)
            return refuser(Refus::TropGrand, texte(Refus::TropGrand, cheminNatif, octetsMax));
        octets.append(bloc, lus);
    }
    if (refus)
        *refus = Refus::Aucun;
    return octets;
}

QString FichierOrdinaire::texte(Refus refus, const QString& nom, qint64 octetsMax)
{
    switch (refus) {
    case Refus::Aucun: return QString();
    case Refus::Introuvable: return QStringLiteral("Fichier introuvable : %1").arg(nom);
    case Refus::PasUnFichier: return QStringLiteral("« %1 » n'est pas un fichier ordinaire.").arg(nom);
    case Refus::TropGrand:
        return QStringLiteral("« %1 » est trop grand (plus de %2 Mo).")
            .arg(nom, QLocale(QLocale::French, QLocale::France).toString(octetsMax / (1024 * 1024)));
    case Refus::Illisible: return QStringLiteral("Impossible de lire « %1 ».").arg(nom);
    }
    return QString();
}
