#!/usr/bin/python3
"""Sets the monitors of a TigerVNC server (Xvnc) of the tests, as a VNC
viewer does when its window spans several monitors: one RFB SetDesktopSize
message, which the server turns into as many RandR outputs side by side.
One rectangle unplugs every monitor but the first.

usage: bureau_vnc.py SOCKET X,Y,LARGEUR,HAUTEUR [X,Y,LARGEUR,HAUTEUR ...]

SOCKET is the server's Unix socket (Xvnc -rfbunixpath).

Exit 0 when the server accepted the layout, 1 when it refused it, 2 on a
protocol or connection failure."""
import socket
import struct
import sys


def lire(s, n):
    d = b""
    while len(d) < n:
        m = s.recv(n - len(d))
        if not m:
            raise EOFError("connexion fermée")
        d += m
    return d


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    chemin = sys.argv[1]
    ecrans = [tuple(int(v) for v in a.split(",")) for a in sys.argv[2:]]
    largeur = max(x + l for x, y, l, h in ecrans)
    hauteur = max(y + h for x, y, l, h in ecrans)
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.settimeout(10)
    s.connect(chemin)
    version = lire(s, 12)
    if not version.startswith(b"RFB 003."):
        return 2
    s.sendall(b"RFB 003.008\n")
    n = lire(s, 1)[0]
    if n == 0:
        return 2
    types = lire(s, n)
    if 1 not in types:
        return 2
    s.sendall(bytes([1]))
    if struct.unpack(">I", lire(s, 4))[0] != 0:
        return 2
    s.sendall(bytes([1]))  # shared
    entete = lire(s, 2 + 2 + 16 + 4)
    bpp = entete[4]
    nom = struct.unpack(">I", entete[20:24])[0]
    lire(s, nom)
    # Only the desktop-size pseudo-encoding besides raw pixels.
    s.sendall(struct.pack(">BBHii", 2, 0, 2, 0, -308))
    message = struct.pack(">BBHHBB", 251, 0, largeur, hauteur, len(ecrans), 0)
    for i, (x, y, l, h) in enumerate(ecrans):
        message += struct.pack(">IHHHHI", i + 1, x, y, l, h, 0)
    s.sendall(message)
    # The server answers in a framebuffer update; one pixel asked for, so
    # that an update comes.
    s.sendall(struct.pack(">BBHHHH", 3, 1, 0, 0, 1, 1))
    while True:
        genre = lire(s, 1)[0]
        if genre == 0:
            _, nombre = struct.unpack(">BH", lire(s, 3))
            for _ in range(nombre):
                x, y, l, h, codage = struct.unpack(">HHHHi", lire(s, 12))
                if codage == -308:
                    n_ecrans = lire(s, 4)[0]
                    lire(s, 16 * n_ecrans)
                    if x == 1:  # the answer to this client's request
                        return 0 if y == 0 else 1
                elif codage == 0:
                    lire(s, l * h * bpp // 8)
                else:
                    return 2
            s.sendall(struct.pack(">BBHHHH", 3, 1, 0, 0, 1, 1))
        elif genre == 1:  # colour map
            _, _, n = struct.unpack(">BHH", lire(s, 5))
            lire(s, 6 * n)
        elif genre == 2:  # bell
            pass
        elif genre == 3:  # cut text
            lire(s, 3)
            lire(s, struct.unpack(">I", lire(s, 4))[0])
        else:
            return 2


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (OSError, EOFError) as e:
        print(e, file=sys.stderr)
        sys.exit(2)
