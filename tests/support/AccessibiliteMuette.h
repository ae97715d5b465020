#pragma once
#include <QProcess>
#include <QString>

// A desktop accessibility service that is stuck: a client of the bus at
// `adresse` (a daemon's address on a local socket) that takes the name
// org.a11y.Bus, the accessibility bus's launcher's, and then answers no
// call, for as long as this object lives (a client in Python, Debian's
// /usr/bin/python3). The daemon itself keeps answering. `pret()` is true
// once the daemon has given it the name.
class AccessibiliteMuette {
public:
    explicit AccessibiliteMuette(const QString& adresse)
    {
        m_client.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import os, socket, struct, sys\n"
                 "cles = dict(c.split('=', 1) for c in sys.argv[1].split(':', 1)[1].split(','))\n"
                 "chemin = cles['path'] if 'path' in cles else '\\0' + cles['abstract']\n"
                 "def texte(code, signature, valeur):\n"
                 "    v = valeur.encode()\n"
                 "    if signature == 'g':\n"
                 "        return bytes([code, 1, ord('g'), 0, len(v)]) + v + b'\\0'\n"
                 "    return bytes([code, 1, ord(signature), 0]) + struct.pack('<I', len(v)) + v + b'\\0'\n"
                 "def appel(serie, membre, signature=None, corps=b''):\n"
                 "    champs = b''\n"
                 "    liste = [texte(1, 'o', '/org/freedesktop/DBus'), texte(2, 's', 'org.freedesktop.DBus'),\n"
                 "             texte(3, 's', membre), texte(6, 's', 'org.freedesktop.DBus')]\n"
                 "    if signature:\n"
                 "        liste.append(texte(8, 'g', signature))\n"
                 "    for c in liste:\n"
                 "        champs += b'\\0' * (-len(champs) % 8) + c\n"
                 "    m = b'l\\1\\0\\1' + struct.pack('<III', len(corps), serie, len(champs)) + champs\n"
                 "    return m + b'\\0' * (-len(m) % 8) + corps\n"
                 "c = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                 "c.connect(chemin)\n"
                 "c.sendall(b'\\0AUTH EXTERNAL ' + str(os.getuid()).encode().hex().encode() + b'\\r\\n')\n"
                 "lu = b''\n"
                 "while b'\\r\\n' not in lu:\n"
                 "    lu += c.recv(4096)\n"
                 "nom = b'org.a11y.Bus'\n"
                 "corps = struct.pack('<I', len(nom)) + nom + b'\\0' * 4 + struct.pack('<I', 0)\n"
                 "c.sendall(b'BEGIN\\r\\n' + appel(1, 'Hello') + appel(2, 'RequestName', 'su', corps))\n"
                 "lu = b''\n"
                 "while nom not in lu:\n"
                 "    d = c.recv(4096)\n"
                 "    if not d:\n"
                 "        sys.exit(1)\n"
                 "    lu += d\n"
                 "print('PRET', flush=True)\n"
                 "while c.recv(4096):\n"
                 "    pass\n"),
             adresse});
        if (!m_client.waitForStarted(10000))
            return;
        while (!m_client.canReadLine())
            if (!m_client.waitForReadyRead(10000))
                return;
        m_pret = m_client.readLine().startsWith("PRET");
    }
    ~AccessibiliteMuette()
    {
        m_client.kill();
        m_client.waitForFinished(5000);
    }
    AccessibiliteMuette(const AccessibiliteMuette&) = delete;
    AccessibiliteMuette& operator=(const AccessibiliteMuette&) = delete;

    bool pret() const { return m_pret; }

private:
    QProcess m_client;
    bool m_pret = false;
};
