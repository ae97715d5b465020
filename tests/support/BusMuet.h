#pragma once
#include <QProcess>
#include <QTemporaryDir>

// A session bus whose daemon is stuck: a local socket that accepts every
// connection and never says a word (a listener in Python, Debian's
// /usr/bin/python3), for as long as this object lives. `adresse()` is what
// DBUS_SESSION_BUS_ADDRESS would give; empty when the listener could not
// start.
class BusMuet {
public:
    BusMuet()
    {
        const QString socket = m_dossier.filePath(QStringLiteral("bus"));
        m_ecoute.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-c"),
                        QStringLiteral("import socket, sys\n"
                                       "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                                       "s.bind(sys.argv[1])\n"
                                       "s.listen(64)\n"
                                       "print('PRET', flush=True)\n"
                                       "gardees = []\n"
                                       "while True:\n"
                                       "    gardees.append(s.accept()[0])\n"),
                        socket});
        if (!m_ecoute.waitForStarted(10000))
            return;
        while (!m_ecoute.canReadLine())
            if (!m_ecoute.waitForReadyRead(10000))
                return;
        if (m_ecoute.readLine().startsWith("PRET"))
            m_adresse = QStringLiteral("unix:path=") + socket;
    }
    ~BusMuet()
    {
        m_ecoute.kill();
        m_ecoute.waitForFinished(5000);
    }
    BusMuet(const BusMuet&) = delete;
    BusMuet& operator=(const BusMuet&) = delete;

    QString adresse() const { return m_adresse; }

private:
    QTemporaryDir m_dossier;
    QProcess m_ecoute;
    QString m_adresse;
};
