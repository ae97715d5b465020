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
    // The same, moving the data of every transfer at `octetsParSeconde`, so
    // that a test can act while one runs.
    static std::unique_ptr<ServeurBoucle> ftpLent(const QString& dossier, const QString& utilisateur,
                                                  const QString& motDePasse, int octetsParSeconde);
    static std::unique_ptr<ServeurBoucle> web(const QString& dossier);
    ~ServeurBoucle();

    int port() const { return m_port; }
    // "127.0.0.1:<port>", the form a host setting takes.
    QString hote() const;
    // "http://127.0.0.1:<port>/" for a web server.
    QString url() const;

private:
    static std::unique_ptr<ServeurBoucle> demarrer(const QStringList& arguments);
    QProcess m_processus;
    int m_port = 0;
};
