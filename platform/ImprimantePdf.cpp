#include "ImprimantePdf.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<ImprimantePdf> ImprimantePdf::creer(const QString& dossier, const QString& base, QString* chemin)
{
    if (!QDir().mkpath(dossier))
        return nullptr;
    const int d = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return nullptr;
    for (int n = 1; n < 100000; ++n) {
        const QString nom = QStringLiteral("%1-%2.pdf").arg(base).arg(n, 4, 10, QChar(u'0'));
        // A new file or nothing: an existing name, a link included, is
        // passed over.
        const int f = ::openat(d, QFile::encodeName(nom).constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (f >= 0) {
            if (chemin)
                *chemin = QDir(dossier).filePath(nom);
            return std::unique_ptr<ImprimantePdf>(new ImprimantePdf(d, f, nom));
        }
        if (errno != EEXIST)
            break;
    }
    ::close(d);
    return nullptr;
}

ImprimantePdf::ImprimantePdf(int dossier, int fichier, const QString& nom)
    : QPrinter(QPrinter::HighResolution)
    , m_dossier(dossier)
    , m_fichier(fichier)
    , m_nom(nom)
{
    setOutputFormat(QPrinter::PdfFormat);
    // The PDF engine opens its output by name when the job starts: this
    // process's own name of the descriptor reaches the file made above,
    // whatever has become of its name in the folder.
    setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(m_fichier));
}

ImprimantePdf::~ImprimantePdf()
{
    ::close(m_fichier);
    ::close(m_dossier);
}

qint64 ImprimantePdf::taille() const
{
    struct stat s {};
    return ::fstat(m_fichier, &s) == 0 ? qint64(s.st_size) : -1;
}

void ImprimantePdf::retirer()
{
    struct stat fichier {};
    struct stat nom {};
    const QByteArray n = QFile::encodeName(m_nom);
    if (::fstat(m_fichier, &fichier) == 0 && ::fstatat(m_dossier, n.constData(), &nom, AT_SYMLINK_NOFOLLOW) == 0
        && fichier.st_dev == nom.st_dev && fichier.st_ino == nom.st_ino)
        ::unlinkat(m_dossier, n.constData(), 0);
}
