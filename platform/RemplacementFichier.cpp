#include "RemplacementFichier.h"
#include "AppelsFichiers.h"
#include "AttributsFichier.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RemplacementFichier::Resultat echec(int code, const QString& erreur = QString())
{
    return RemplacementFichier::Resultat{code, erreur.isEmpty() ? qt_error_string(code) : erreur};
}

// A new file beside `natif`, made by this call alone (O_EXCL, never
// through a link), with the usual mode the process's mask leaves.
int creerTemporaire(const QString& natif, QByteArray* nom)
{
    const QFileInfo info(natif);
    const QByteArray dossier = QFile::encodeName(info.absolutePath());
    for (int essai = 0; essai < 16; ++essai) {
        *nom = dossier + "/.~" + QByteArray::number(QRandomGenerator::system()->generate64(), 36) + ".tmp";
        const int fd = ::open(nom->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

}

namespace RemplacementFichier {

QString pasUnFichierOrdinaire()
{
    return QStringLiteral("ce n'est pas un fichier ordinaire");
}

Resultat remplacer(const QString& natif, const Remplir& remplir)
{
    const QByteArray nom = QFile::encodeName(natif);
    if (nom.isEmpty())
        return echec(ENOENT);
    // The name itself, never what a link names.
    struct stat present {};
    if (::lstat(nom.constData(), &present) == 0) {
        if (S_ISDIR(present.st_mode))
            return echec(EISDIR);
        if (!S_ISREG(present.st_mode) && !S_ISLNK(present.st_mode))
            return echec(ENXIO, pasUnFichierOrdinaire());
        // A file whose owner may not write it is read-only for everyone,
        // the superuser included, whom the access check alone would let
        // through.
        if (S_ISREG(present.st_mode) && !(present.st_mode & S_IWUSR))
            return echec(EACCES, QStringLiteral("Fichier en lecture seule : %1").arg(natif));
    } else if (errno != ENOENT) {
        return echec(errno);
    }

    QByteArray temporaire;
    const int fd = creerTemporaire(natif, &temporaire);
    if (fd < 0)
        return echec(errno);
    AppelsFichiers& appels = AppelsFichiers::courant();
    const auto abandon = [&](int code) {
        appels.fermer(fd);
        ::unlink(temporaire.constData());
        return echec(code);
    };
    if (const int code = remplir(fd))
        return abandon(code);
    // The file replaced keeps its owner, group and mode.
    if (const int code = AttributsFichier::reporter(fd, natif))
        return abandon(code);
    // A delayed write error shows in close()'s answer.
    if (const int code = appels.fermer(fd)) {
        ::unlink(temporaire.constData());
        return echec(code);
    }
    if (const int code = appels.renommer(QFile::decodeName(temporaire), natif)) {
        ::unlink(temporaire.constData());
        return echec(code);
    }
    return Resultat{};
}

Resultat remplacerOctets(const QString& natif, const QByteArray& octets)
{
    return remplacer(
        natif, [&](int fd) { return AppelsFichiers::courant().ecrire(fd, natif, octets.constData(), octets.size()); });
}

}
