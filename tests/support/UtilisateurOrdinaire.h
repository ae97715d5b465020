#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// An ordinary user whom a test runs a program as: user 4242, group 4343.
// No account is needed: the superuser starts the child process with these
// ids (setgid, setuid), so only a test run by the superuser has one
// (`disponible`); the others skip, saying so.
namespace UtilisateurOrdinaire {
constexpr uid_t uid = 4242;
constexpr gid_t gid = 4343;

inline bool disponible()
{
    return ::geteuid() == 0;
}

// A folder of that user's own (0755) under the system's temporary folder,
// which the user reaches (the test's private tree is closed to it), and
// beside it a folder of the superuser's (0755) that the user reaches too,
// for the copies of the programs run as that user: the build tree may lie
// where the user cannot reach (a clone in a private folder, under /root).
// Both removed with the object.
class Dossier {
public:
    Dossier()
        : m_dossier(QDir::tempPath() + QStringLiteral("/tavelinx-utilisateur-XXXXXX"))
        , m_programmes(QDir::tempPath() + QStringLiteral("/tavelinx-programmes-XXXXXX"))
    {
        const QByteArray n = QFile::encodeName(m_dossier.path());
        m_pret = m_dossier.isValid() && ::chown(n.constData(), uid, gid) == 0 && ::chmod(n.constData(), 0755) == 0
                 && m_programmes.isValid()
                 && ::chmod(QFile::encodeName(m_programmes.path()).constData(), 0755) == 0;
    }
    bool pret() const { return m_pret; }
    QString chemin(const QString& nom = QString()) const
    {
        return nom.isEmpty() ? m_dossier.path() : m_dossier.path() + u'/' + nom;
    }
    // The program file `executable` copied (0755) where the user reaches
    // it; empty when it cannot be.
    QString programme(const QString& executable) const
    {
        const QString copie = m_programmes.filePath(QFileInfo(executable).fileName());
        if (!QFileInfo::exists(copie)
            && (!QFile::copy(executable, copie)
                || ::chmod(QFile::encodeName(copie).constData(), 0755) != 0))
            return QString();
        return copie;
    }

private:
    QTemporaryDir m_dossier;
    QTemporaryDir m_programmes;
    bool m_pret = false;
};

struct Issue {
    int code = -1;
    QStringList lignes; // its standard output
    QString erreurs;    // its standard error
};

// Starts the program file `executable` as that user (from its copy beside
// `dossier`), its XDG folders, its home and its temporary folder in
// `dossier` (the user's own); `p` is then running, unless the program could
// not be copied or started.
inline void demarrerFichier(QProcess& p, const QString& executable, const QStringList& arguments,
                            const Dossier& dossier)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        env.insert(QString::fromLatin1(v), dossier.chemin(QStringLiteral(".xdg")));
    env.insert(QStringLiteral("HOME"), dossier.chemin());
    env.insert(QStringLiteral("TMPDIR"), dossier.chemin());
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(99);
    });
    const QString copie = dossier.programme(executable);
    if (!copie.isEmpty())
        p.start(copie, arguments);
}

// Starts TAVELINX_BIN_DIR/<programme> as that user, as demarrerFichier does.
inline void demarrer(QProcess& p, const QString& programme, const QStringList& arguments, const Dossier& dossier)
{
    demarrerFichier(p, QDir(QStringLiteral(TAVELINX_BIN_DIR)).filePath(programme), arguments, dossier);
}

// Runs the program file `executable` as that user, as demarrerFichier
// does, and waits for its end.
inline Issue executerFichier(const QString& executable, const QStringList& arguments, const Dossier& dossier)
{
    QProcess p;
    demarrerFichier(p, executable, arguments, dossier);
    Issue issue;
    if (p.state() == QProcess::NotRunning || !p.waitForFinished(120000))
        return issue;
    issue.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    issue.lignes = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    issue.erreurs = QString::fromUtf8(p.readAllStandardError());
    return issue;
}

// Runs TAVELINX_BIN_DIR/<programme> as that user (see executerFichier).
inline Issue executer(const QString& programme, const QStringList& arguments, const Dossier& dossier)
{
    return executerFichier(QDir(QStringLiteral(TAVELINX_BIN_DIR)).filePath(programme), arguments, dossier);
}

// Runs the test program itself as that user, for the test functions named
// in `arguments` (see executerFichier): a test about what an ordinary user
// meets, which the superuser would not.
inline Issue executerEssai(const QStringList& arguments, const Dossier& dossier)
{
    return executerFichier(QCoreApplication::applicationFilePath(), arguments, dossier);
}
}
