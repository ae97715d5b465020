#pragma once
#include <QProcess>
#include <QString>
#include <memory>

// A real FTP or web server on 127.0.0.1 and a free port, serving a folder
// for the life of this object (Debian's pyftpdlib and Python's http.server).
class ServeurBoucle {
public:
    // No server when it could not start; the reason goes to the test log.
    static std::unique_ptr<ServeurBoucle> ftp(const QString& dossier, const QString& utilisateur,
                                              const QString& motDePasse);
    // The same, appending each command it gets to the file `journal`, one a
    // line ("PASS ***" for the password).
    static std::unique_ptr<ServeurBoucle> ftp(const QString& dossier, const QString& utilisateur,
                                              const QString& motDePasse, const QString& journal);
    // The same, moving the data of every transfer at `octetsParSeconde`, so
    // that a test can act while one runs.
    static std::unique_ptr<ServeurBoucle> ftpLent(const QString& dossier, const QString& utilisateur,
                                                  const QString& motDePasse, int octetsParSeconde);
    // The same, keeping a journal of the commands as ftp() does.
    static std::unique_ptr<ServeurBoucle> ftpLent(const QString& dossier, const QString& utilisateur,
                                                  const QString& motDePasse, int octetsParSeconde,
                                                  const QString& journal);
    // The same with the user's rights as pyftpdlib writes them ("elradfmwMT"
    // for all: "f" renames, "d" deletes, "w" writes...).
    static std::unique_ptr<ServeurBoucle> ftpDroits(const QString& dossier, const QString& utilisateur,
                                                    const QString& motDePasse, const QString& droits);
    // The same answering every folder listing with `liste`: "giant" (more
    // than 64 MB of entries) or "silent" (a thousand entries, then the
    // server answers nothing more).
    static std::unique_ptr<ServeurBoucle> ftpListe(const QString& dossier, const QString& utilisateur,
                                                   const QString& motDePasse, const QString& liste);
    // The same also taking anonymous logins ("anonymous", any password),
    // which may read the folder but change nothing.
    static std::unique_ptr<ServeurBoucle> ftpAnonyme(const QString& dossier, const QString& utilisateur,
                                                     const QString& motDePasse);
    static std::unique_ptr<ServeurBoucle> web(const QString& dossier);
    ~ServeurBoucle();

    // How long an FTP server started from now on waits before it answers a
    // refused login, in milliseconds. pyftpdlib's own pace is 3 s; the tests
    // take 100 ms unless one sets another.
    static int& delaiRefusMs();

    int port() const { return m_port; }
    // "127.0.0.1:<port>", the form a host setting takes.
    QString hote() const;
    // "http://127.0.0.1:<port>/" for a web server.
    QString url() const;
    // The server's process, for a test that stops it from another thread
    // while its own thread is held in a blocking call.
    qint64 processus() const { return m_processus.processId(); }

private:
    static std::unique_ptr<ServeurBoucle> demarrer(const QStringList& arguments);
    QProcess m_processus;
    int m_port = 0;
};
