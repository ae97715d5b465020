#pragma once
#include <QProcess>
#include <QTemporaryDir>

// A session bus whose daemon is stuck: a local socket that accepts every
// connection (a listener in Python, Debian's /usr/bin/python3), for as long
// as this object lives, and, by its mode, never says a word (`Muet`),
// accepts the authentication ("OK <guid>") and then answers nothing, the
// daemon's Hello included (`SalueSeulement`), answers the authentication
// and the first call of the connection (the daemon's Hello, with the name
// ":1.1") and then no other call, to the daemon or to any service through
// it (`AccueilleSeulement`, as a daemon stuck once it has let a program in),
// or rejects every mechanism but one it names (`Rejette`: "REJECTED
// EXTERNAL"), as a live daemon that does not take the caller's credentials
// does. `adresse()` is what DBUS_SESSION_BUS_ADDRESS would give; empty when
// the listener could not start.
class BusMuet {
public:
    enum class Mode { Muet, SalueSeulement, AccueilleSeulement, Rejette };

    explicit BusMuet(Mode mode = Mode::Muet)
    {
        const QString socket = m_dossier.filePath(QStringLiteral("bus"));
        const QString genre = mode == Mode::Muet                 ? QStringLiteral("muet")
                              : mode == Mode::SalueSeulement     ? QStringLiteral("salue")
                              : mode == Mode::AccueilleSeulement ? QStringLiteral("accueille")
                                                                 : QStringLiteral("rejette");
        m_ecoute.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import socket, struct, sys, threading\n"
                 "mode = sys.argv[2]\n"
                 "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                 "s.bind(sys.argv[1])\n"
                 "s.listen(64)\n"
                 "print('PRET', flush=True)\n"
                 "def texte(code, signature, valeur):\n"
                 "    v = valeur.encode()\n"
                 "    if signature == 'g':\n"
                 "        return bytes([code, 1, ord('g'), 0, len(v)]) + v + b'\\0'\n"
                 "    return bytes([code, 1, ord(signature), 0]) + struct.pack('<I', len(v)) + v + b'\\0'\n"
                 "def bienvenue(serie):\n"
                 "    champs = b''\n"
                 "    for c in (bytes([5, 1, ord('u'), 0]) + struct.pack('<I', serie), texte(6, 's', ':1.1'),\n"
                 "              texte(7, 's', 'org.freedesktop.DBus'), texte(8, 'g', 's')):\n"
                 "        champs += b'\\0' * (-len(champs) % 8) + c\n"
                 "    corps = struct.pack('<I', 4) + b':1.1\\0'\n"
                 "    m = b'l\\2\\1\\1' + struct.pack('<III', len(corps), 1, len(champs)) + champs\n"
                 "    return m + b'\\0' * (-len(m) % 8) + corps\n"
                 "def servir(c):\n"
                 "    lu = b''\n"
                 "    entre = False\n"
                 "    accueilli = False\n"
                 "    while True:\n"
                 "        d = c.recv(4096)\n"
                 "        if not d:\n"
                 "            return\n"
                 "        lu += d\n"
                 "        while not entre and b'\\r\\n' in lu:\n"
                 "            ligne, lu = lu.split(b'\\r\\n', 1)\n"
                 "            ligne = ligne.lstrip(b'\\0')\n"
                 "            if ligne.startswith(b'AUTH'):\n"
                 "                if mode == 'rejette':\n"
                 "                    c.sendall(b'REJECTED EXTERNAL\\r\\n')\n"
                 "                else:\n"
                 "                    c.sendall(b'OK 0123456789abcdef0123456789abcdef\\r\\n')\n"
                 "            elif mode == 'accueille' and ligne.startswith(b'NEGOTIATE_UNIX_FD'):\n"
                 "                c.sendall(b'ERROR\\r\\n')\n"
                 "            elif mode == 'accueille' and ligne.startswith(b'BEGIN'):\n"
                 "                entre = True\n"
                 "        if entre and not accueilli and len(lu) >= 16:\n"
                 "            ordre = '<' if lu[:1] == b'l' else '>'\n"
                 "            corps, serie, champs = struct.unpack(ordre + 'III', lu[4:16])\n"
                 "            fin = 16 + champs + (-champs % 8) + corps\n"
                 "            if len(lu) >= fin:\n"
                 "                accueilli = True\n"
                 "                c.sendall(bienvenue(serie))\n"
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
