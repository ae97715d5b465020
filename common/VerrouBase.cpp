#include "VerrouBase.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

VerrouBase::~VerrouBase()
{
    rendre();
}

QString VerrouBase::fichierVerrou(const QString& baseNatif)
{
    if (baseNatif.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
        return baseNatif.left(baseNatif.size() - 3) + QStringLiteral("ldb");
    return baseNatif + QStringLiteral(".ldb");
}

bool VerrouBase::baseEnUsage(const QString& baseNatif)
{
    const QByteArray chemin = QFile::encodeName(fichierVerrou(baseNatif));
    const int fd = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool libre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd); // drops the probe's own lock, if taken
    return !libre;
}

VerrouBase::Resultat VerrouBase::prendre(const QString& baseNatif, Genre genre, int attenteMs)
{
    rendre();
    const QString fichier = fichierVerrou(baseNatif);
    const QByteArray chemin = QFile::encodeName(fichier);
    // A lock file removed by its last user between our open and our lock is
    // a dead one: open it again until the lock sits on the file in place.
    for (int essai = 0; essai < 20; ++essai) {
        const int fd = ::open(chemin.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0)
            return Resultat::Impossible;
        const int operation = (genre == Genre::Partage ? LOCK_SH : LOCK_EX) | LOCK_NB;
        bool pris = ::flock(fd, operation) == 0;
        // A shared lock waits, a while, for a replacement under way to end.
        for (int attendu = 0; !pris && genre == Genre::Partage && attendu < attenteMs; attendu += 20) {
            ::usleep(20000);
            pris = ::flock(fd, operation) == 0;
        }
        if (!pris) {
            ::close(fd);
            return Resultat::Occupe;
        }
        struct stat ouvert {}, enPlace {};
        if (::fstat(fd, &ouvert) == 0 && ::stat(chemin.constData(), &enPlace) == 0
            && ouvert.st_ino == enPlace.st_ino && ouvert.st_dev == enPlace.st_dev) {
            m_fd = fd;
            m_fichier = fichier;
            return Resultat::Pris;
        }
        ::close(fd);
    }
    return Resultat::Occupe;
}

void VerrouBase::rendre()
{
    if (m_fd < 0)
        return;
    // The last user removes the file; with another user left, it stays.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(QFile::encodeName(m_fichier).constData());
    ::close(m_fd);
    m_fd = -1;
    m_fichier.clear();
}
