#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Files that are no ordinary file, or far too big, put where the programs
// expect a course file, a list or a view.
namespace FichiersHostiles {

enum class Genre {
    Tube,      // a named pipe that no program writes to
    Zero,      // a symbolic link to /dev/zero: bytes without end
    Dossier,   // a folder under the file's name
    TropGrand, // an ordinary file past the bound, its head a real picture
    Prise,     // a local socket under the file's name
    // A symbolic link to a file of the system that says it is empty and
    // gives bytes past any bound (/proc/self/pagemap), as a file growing
    // while it is read does.
    TailleNulle,
};

inline QString nom(Genre g)
{
    switch (g) {
    case Genre::Tube: return QStringLiteral("tube nommé");
    case Genre::Zero: return QStringLiteral("lien vers /dev/zero");
    case Genre::Dossier: return QStringLiteral("dossier");
    case Genre::TropGrand: return QStringLiteral("trop grand");
    case Genre::Prise: return QStringLiteral("prise");
    case Genre::TailleNulle: return QStringLiteral("taille annoncée nulle");
    }
    return QString();
}

// Makes the hostile file `natif`; for TropGrand, `tete` followed by holes up
// to `octets` bytes (a sparse file: it costs no disk).
inline bool fabriquer(Genre g, const QString& natif, qint64 octets = 0, const QByteArray& tete = QByteArray())
{
    QDir().mkpath(QFileInfo(natif).absolutePath());
    QFile::remove(natif);
    switch (g) {
    case Genre::Tube: return ::mkfifo(QFile::encodeName(natif).constData(), 0600) == 0;
    case Genre::Zero: return QFile::link(QStringLiteral("/dev/zero"), natif);
    case Genre::Dossier: return QDir().mkpath(natif);
    case Genre::TropGrand: {
        QFile f(natif);
        return f.open(QIODevice::WriteOnly) && f.write(tete) == tete.size() && f.resize(octets);
    }
    case Genre::Prise: return ::mknod(QFile::encodeName(natif).constData(), S_IFSOCK | 0600, 0) == 0;
    case Genre::TailleNulle: return QFile::link(QStringLiteral("/proc/self/pagemap"), natif);
    }
    return false;
}

// Keeps a test from hanging on a named pipe: unless it is stopped first,
// after `delai` it opens the pipe for writing and closes it, so that a
// reader stuck on it gets an end of file, and says that it had to.
class Debloqueur {
public:
    Debloqueur(const QString& tube, std::chrono::milliseconds delai)
        : m_fil([this, tube, delai] {
            std::unique_lock<std::mutex> verrou(m_mutex);
            if (m_cv.wait_for(verrou, delai, [this] { return m_arret; }))
                return;
            const int fd = ::open(QFile::encodeName(tube).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_debloque = true;
                ::close(fd);
            }
        })
    {
    }
    ~Debloqueur() { arreter(); }
    Debloqueur(const Debloqueur&) = delete;
    Debloqueur& operator=(const Debloqueur&) = delete;

    // Stops the watch; true when a reader was stuck and had to be released.
    bool arreter()
    {
        {
            const std::lock_guard<std::mutex> verrou(m_mutex);
            m_arret = true;
        }
        m_cv.notify_all();
        if (m_fil.joinable())
            m_fil.join();
        return m_debloque;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_arret = false;
    std::atomic<bool> m_debloque = false;
    std::thread m_fil;
};

// The address space this process already maps, in bytes (0 when unknown).
inline rlim_t espaceAdresses()
{
    QFile etat(QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : etat.readAll().split('\n')) {
        if (ligne.startsWith("VmSize:"))
            return rlim_t(ligne.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
    }
    return 0;
}

// A ceiling on this process's memory, so that a reader that would swallow
// /dev/zero whole fails quickly instead of taking the machine's memory.
// Under the address sanitizer the ceiling is counted above what the process
// maps already: the sanitizer's shadow memory and its allocator's reserve
// span terabytes of address space, and a ceiling below them makes the
// runtime's own mappings fail.
inline void plafonnerMemoire(rlim_t octets = rlim_t(6) * 1024 * 1024 * 1024)
{
#if defined(__SANITIZE_ADDRESS__)
    octets += espaceAdresses();
#endif
    rlimit l{};
    getrlimit(RLIMIT_AS, &l);
    if (l.rlim_cur == RLIM_INFINITY || l.rlim_cur > octets) {
        l.rlim_cur = octets;
        setrlimit(RLIMIT_AS, &l);
    }
}
}
