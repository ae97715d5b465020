#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
// which the user reaches (the test's private tree is closed to it); removed
// with the object.
class Dossier {
public:
    Dossier()
        : m_dossier(QDir::tempPath() + QStringLiteral("/tavelinx-utilisateur-XXXXXX"))
    {
        const QByteArray n = QFile::encodeName(m_dossier.path());
        m_pret = m_dossier.isValid() && ::chown(n.constData(), uid, gid) == 0 && ::chmod(n.constData(), 0755) == 0;
    }
    bool pret() const { return m_pret; }
    QString chemin(const QString& nom = QString()) const
    {
        return nom.isEmpty() ? m_dossier.path() : m_dossier.path() + u'/' + nom;
    }

private:
    QTemporaryDir m_dossier;
    bool m_pret = false;
};

struct Issue {
    int code = -1;
    QStringList lignes; // its standard output
    QString erreurs;    // its standard error
};

// Runs the program file `executable` as that user, its XDG folders, its
// home and its temporary folder in `dossier` (the user's own), and waits
// for its end.
inline Issue executerFichier(const QString& executable, const QStringList& arguments, const Dossier& dossier)
{
    QProcess p;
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
    p.start(executable, arguments);
    Issue issue;
    if (!p.waitForFinished(120000))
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
