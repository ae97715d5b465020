/*
 * Starts the Python test servers script as a child process and reads the port it announces on its
 * first line of output. The process lives as long as the object, which kills it when destroyed.
 * Each public factory only builds the argument list for demarrer(). That list is the mode ("ftp"
 * or "http") and the folder; for FTP it goes on with the user, the password and optional
 * positional fields (rate, journal, rights, listing, anonymous). An unused earlier field is filled
 * with "0" or an empty string so that each later one keeps its place.
 */
#include "ServeurBoucle.h"

#include <QtDebug>

// A function-local static handed out by reference, so a test can set it before starting a server.
// Only demarrer() reads it, so a server already running keeps the delay it was started with.
int& ServeurBoucle::delaiRefusMs()
{
    static int delai = 100;
    return delai;
}

std::unique_ptr<ServeurBoucle> ServeurBoucle::demarrer(const QStringList& arguments)
{
    auto serveur = std::unique_ptr<ServeurBoucle>(new ServeurBoucle);
    QProcess& p = serveur->m_processus;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // The error output is thrown away so that only the standard output is read, and its first line
    // must be the port announcement.
    p.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("TAVELINX_DELAI_REFUS_MS"), QString::number(delaiRefusMs()));
    p.setProcessEnvironment(environnement);
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(TAVELINX_TESTS_SUPPORT_DIR "/serveurs.py")} + arguments);
    if (!p.waitForStarted(5000)) {
        qWarning() << "Serveur de test impossible à lancer :" << p.errorString();
        return nullptr;
    }
    // Waits for a whole line, not just any bytes, since the announcement may come in pieces. A 15
    // s wait with nothing new returns no server; the unique_ptr then destroys the object, whose
    // destructor kills the process.
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(15000)) {
            qWarning() << "Le serveur de test n'a pas annoncé son port";
            return nullptr;
        }
    }
    const QByteArray ligne = p.readLine().trimmed();
    if (!ligne.startsWith("PORT ")) {
        qWarning() << "Réponse inattendue du serveur de test :" << ligne;
        return nullptr;
    }
    // "PORT 2121" gives mid(5) = "2121", so the port is 2121.
    serveur->m_port = ligne.mid(5).toInt();
    return serveur;
}

std::unique_ptr<ServeurBoucle> ServeurBoucle::ftp(const QString& dossier, const QString& utilisateur,
                                                  const QString& motDePasse)
{
    return demarrer({QStringLiteral("ftp"), dossier, utilisateur, motDePasse});
}

std::unique_ptr<ServeurBoucle> ServeurBoucle::ftp(const QString& dossier, const QString& utilisateur,
                                                  const QString& motDePasse, const QString& journal)
{
    // "0" takes the rate's place so that the journal lands in the field after it.
    return demarrer({QStringLiteral("ftp"), dossier, utilisateur, motDePasse, QStringLiteral("0"), journal});
}

std::unique_ptr<ServeurBoucle> ServeurBoucle::ftpLent(const QString& dossier, const QString& utilisateur,
                                                      const QString& motDePasse, int octetsParSeconde)
{
    return demarrer({QStringLiteral("ftp"), dossier, utilisateur, motDePasse, QString::number(octetsParSeconde)});
}

std::unique_ptr<ServeurBoucle> ServeurBoucle::ftpLent(const QString& dossier, const QString& utilisateur,
                                                      const QString& motDePasse, int octetsParSeconde,
                                                      const QString& journal)
{
    return demarrer({QStringLiteral("ftp"), dossier, utilisateur, motDePasse, QString::number(octetsParSeconde),
                     journal});
}

std::unique_ptr<ServeurBoucle> ServeurBoucle::ftpDroits(const QString& dossier, const QString& utilisateur,
                                                        const QString& motDePasse, const QString& droits)
{
    return demarrer({QStringLiteral("ftp"), dossier, utilisateur, motDePasse, QStringLiteral("0"), QString(), droits});
}

std::unique_ptr<ServeurBoucle> ServeurBoucle::ftpListe(const QString& dossier, const QString& utilisateur,
                                                       const QString& motDePasse, const QString& liste)
{
    return demarrer({QStringLiteral("ftp"), dossier, utilisateur, motDePasse, QStringLiteral("0"), QString(),
                     QString(), liste});
}

std::unique_ptr<ServeurBoucle> ServeurBoucle::ftpAnonyme(const QString& dossier, const QString& utilisateur,
                                                         const QString& motDePasse)
{
    // The last "1" stands in the ninth place, after empty journal, rights and listing fields.
    return demarrer({QStringLiteral("ftp"), dossier, utilisateur, motDePasse, QStringLiteral("0"), QString(),
                     QString(), QString(), QStringLiteral("1")});
}

std::unique_ptr<ServeurBoucle> ServeurBoucle::web(const QString& dossier)
{
    return demarrer({QStringLiteral("http"), dossier});
}

ServeurBoucle::~ServeurBoucle()
{
    // Kills at once rather than asking the server to stop, then waits up to 3 s so the process has
    // ended before the object goes.
    m_processus.kill();
    m_processus.waitForFinished(3000);
}

QString ServeurBoucle::hote() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString ServeurBoucle::url() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}
