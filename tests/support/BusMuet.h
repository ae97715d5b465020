#pragma once
#include <QProcess>
#include <QTemporaryDir>

// A session bus whose daemon is stuck: a local socket that accepts every
// connection (a listener in Python, Debian's /usr/bin/python3), for as long
// as this object lives, and, by its mode, never says a word (`Muet`),
// accepts the authentication ("OK <guid>") and then answers nothing, the
// daemon's Hello included (`SalueSeulement`), or rejects every mechanism
// but one it names (`Rejette`: "REJECTED EXTERNAL"), as a live daemon that
// does not take the caller's credentials does. `adresse()` is what
// DBUS_SESSION_BUS_ADDRESS would give; empty when the listener could not
// start.
class BusMuet {
public:
    enum class Mode { Muet, SalueSeulement, Rejette };

    explicit BusMuet(Mode mode = Mode::Muet)
    {
        const QString socket = m_dossier.filePath(QStringLiteral("bus"));
        const QString genre = mode == Mode::Muet             ? QStringLiteral("muet")
                              : mode == Mode::SalueSeulement ? QStringLiteral("salue")
                                                             : QStringLiteral("rejette");
        m_ecoute.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-c"),
                        QStringLiteral("import socket, sys, threading\n"
                                       "mode = sys.argv[2]\n"
                                       "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                                       "s.bind(sys.argv[1])\n"
                                       "s.listen(64)\n"
                                       "print('PRET', flush=True)\n"
                                       "def servir(c):\n"
                                       "    lu = b''\n"
                                       "    while True:\n"
                                       "        d = c.recv(4096)\n"
                                       "        if not d:\n"
                                       "            return\n"
                                       "        lu += d\n"
                                       "        while b'\\r\\n' in lu:\n"
                                       "            ligne, lu = lu.split(b'\\r\\n', 1)\n"
                                       "            if not ligne.lstrip(b'\\0').startswith(b'AUTH'):\n"
                                       "                continue\n"
                                       "            if mode == 'salue':\n"
                                       "                c.sendall(b'OK 0123456789abcdef0123456789abcdef\\r\\n')\n"
                                       "            else:\n"
                                       "                c.sendall(b'REJECTED EXTERNAL\\r\\n')\n"
                                       "gardees = []\n"
                                       "while True:\n"
                                       "    c = s.accept()[0]\n"
                                       "    gardees.append(c)\n"
                                       "    if mode != 'muet':\n"
                                       "        threading.Thread(target=servir, args=(c,), daemon=True).start()\n"),
                        socket, genre});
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
