#!/usr/bin/python3
"""Loopback servers for the tests.

    serveurs.py ftp <folder> <user> <password> [<bytes per second> [<journal> [<rights> [<listing>]]]]
    serveurs.py http <folder>

A pace above 0 moves the data of every transfer at that many bytes a
second. With a journal file, the FTP server appends there each command it
gets, one a line, the password replaced by "***". A listing of "giant"
answers every folder listing with more than 64 MB of entries; "silent"
sends a thousand entries, then the whole server stops answering.

Listens on 127.0.0.1 on a free port, prints "PORT <n>" once ready, serves
until killed, and ends by itself when the process that started it is gone.
The FTP server answers a refused login after TAVELINX_DELAI_REFUS_MS
milliseconds (pyftpdlib's 3 s when unset).
"""
import logging
import os
import sys
import threading
import time


def surveiller_parent():
    parent = os.getppid()
    while True:
        time.sleep(0.5)
        if os.getppid() != parent:
            os._exit(0)


def liste_speciale(genre, machine):
    n = 0
    while True:
        n += 1
        if genre == "giant" and n > 700000:
            return
        if genre == "silent" and n > 1000:
            time.sleep(3600)
        nom = "f%09d_%s" % (n, "x" * 80)
        if machine:
            yield ("type=file;size=1;modify=20260101000000; %s\r\n" % nom).encode()
        else:
            yield ("-rw-r--r--   1 owner    group           1 Jan 01 00:00 %s\r\n" % nom).encode()


def ftp(dossier, utilisateur, mot_de_passe, debit=None, journal=None, droits=None, liste=None, anonyme=None):
    # The servers speak plain FTP: leave out pyftpdlib's optional TLS, whose
    # import takes most of the start-up time.
    sys.modules.setdefault("OpenSSL", None)
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import BufferedIteratorProducer, FTPHandler, ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer

    class Journalise(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            if journal:
                with open(journal, "a", encoding="utf-8") as f:
                    f.write(("PASS ***" if cmd == "PASS" else line) + "\n")
            return super().pre_process_command(line, cmd, arg)

        if liste:
            def ftp_LIST(self, path):
                self.push_dtp_data(BufferedIteratorProducer(liste_speciale(liste, False)), isproducer=True, cmd="LIST")
                return path

            def ftp_MLSD(self, path):
                self.push_dtp_data(BufferedIteratorProducer(liste_speciale(liste, True)), isproducer=True, cmd="MLSD")
                return path

    logging.basicConfig(level=logging.WARNING)
    autorisations = DummyAuthorizer()
    autorisations.add_user(utilisateur, mot_de_passe, dossier, perm=droits or "elradfmwMT")
    if anonyme:
        # Anonymous logins read the same folder.
        autorisations.add_anonymous(dossier, perm="elr")
    gestion = Journalise
    gestion.authorizer = autorisations
    if os.environ.get("TAVELINX_DELAI_REFUS_MS"):
        gestion.auth_failed_timeout = int(os.environ["TAVELINX_DELAI_REFUS_MS"]) / 1000.0
    if debit and int(debit) > 0:
        # Transfers at that pace both ways, so a test can act in the middle of one.
        class Lent(ThrottledDTPHandler):
            read_limit = int(debit)
            write_limit = int(debit)
        gestion.dtp_handler = Lent
    serveur = FTPServer(("127.0.0.1", 0), gestion)
    print("PORT", serveur.socket.getsockname()[1], flush=True)
    serveur.serve_forever()


def http(dossier):
    import functools
    import http.server

    class Silencieux(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    serveur = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Silencieux, directory=dossier))
    print("PORT", serveur.server_address[1], flush=True)
    serveur.serve_forever()


if __name__ == "__main__":
    threading.Thread(target=surveiller_parent, daemon=True).start()
    if sys.argv[1] == "ftp":
        ftp(*sys.argv[2:10])
    elif sys.argv[1] == "http":
        http(sys.argv[2])
    else:
        sys.exit("mode inconnu : " + sys.argv[1])
