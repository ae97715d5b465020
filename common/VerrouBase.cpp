#include "VerrouBase.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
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
    const QFileInfo fichier(fichierVerrou(baseNatif));
    const int dossier = ::open(QFile::encodeName(fichier.absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dossier < 0)
        return Resultat::Impossible;
    const QByteArray nom = QFile::encodeName(fichier.fileName());
    const QDeadlineTimer limite(std::max(attenteMs, 0));
    // A lock file removed by its last user between our open and our lock is
    // a dead one: open it again until the lock sits on the file in place.
    for (int essai = 0; essai < 20; ++essai) {
        const int fd = ::openat(dossier, nom.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            ::close(dossier);
            return Resultat::Impossible;
        }
        const int operation = genre == Genre::Partage ? LOCK_SH : LOCK_EX;
        bool pris = ::flock(fd, operation | LOCK_NB) == 0;
        // A shared lock waits, a while, for a replacement under way to end.
        if (!pris && genre == Genre::Partage && !limite.hasExpired())
            pris = attendrePartage(fd, limite);
        if (!pris) {
            ::close(fd);
            ::close(dossier);
            return Resultat::Occupe;
        }
        struct stat ouvert {}, enPlace {};
        if (::fstat(fd, &ouvert) == 0 && ::fstatat(dossier, nom.constData(), &enPlace, AT_SYMLINK_NOFOLLOW) == 0
            && ouvert.st_ino == enPlace.st_ino && ouvert.st_dev == enPlace.st_dev) {
            m_fd = fd;
            m_dossier = dossier;
            m_nom = nom;
            return Resultat::Pris;
        }
        ::close(fd);
    }
    ::close(dossier);
    return Resultat::Occupe;
}

bool VerrouBase::attendrePartage(int fd, const QDeadlineTimer& limite)
{
    // The kernel's own wait, on a thread of its own with a second
    // descriptor of the same open file: the lock it takes is `fd`'s. This
    // thread only waits for its end, until `limite`. A wait given up is left
    // to end by itself: its thread then lets go of the file.
    struct Attente {
        std::mutex verrou;
        std::condition_variable finie;
        bool terminee = false;
        bool prise = false;
    };
    const int autre = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (autre < 0)
        return false;
    auto attente = std::make_shared<Attente>();
    try {
        std::thread([attente, autre] {
            int r;
            do
                r = ::flock(autre, LOCK_SH);
            while (r != 0 && errno == EINTR);
            ::close(autre);
            const std::lock_guard garde(attente->verrou);
            attente->terminee = true;
            attente->prise = r == 0;
            attente->finie.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to wait on: the base counts as busy.
        ::close(autre);
        return false;
    }
    std::unique_lock garde(attente->verrou);
    attente->finie.wait_for(garde, std::chrono::milliseconds(limite.remainingTime()),
                            [&] { return attente->terminee; });
    return attente->terminee && attente->prise;
}

VerrouBase::VerrouBase(VerrouBase&& autre) noexcept
    : m_fd(std::exchange(autre.m_fd, -1))
    , m_dossier(std::exchange(autre.m_dossier, -1))
    , m_nom(std::exchange(autre.m_nom, {}))
{
}

void VerrouBase::rendre()
{
    if (m_fd < 0)
        return;
    // The last user removes the file; with another user left, it stays. It
    // is removed from the folder it was made in, and only while the name
    // there is still this lock's file.
    struct stat ouvert {};
    struct stat enPlace {};
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(m_fd, &ouvert) == 0
        && ::fstatat(m_dossier, m_nom.constData(), &enPlace, AT_SYMLINK_NOFOLLOW) == 0
        && ouvert.st_ino == enPlace.st_ino && ouvert.st_dev == enPlace.st_dev)
        ::unlinkat(m_dossier, m_nom.constData(), 0);
    ::close(m_fd);
    ::close(m_dossier);
    m_fd = -1;
    m_dossier = -1;
    m_nom.clear();
}
