#!/usr/bin/python3
"""Loopback servers for the tests.

    serveurs.py ftp <folder> <user> <password> [<bytes per second>]
    serveurs.py http <folder>

Listens on 127.0.0.1 on a free port, prints "PORT <n>" once ready, serves
until killed, and ends by itself when the process that started it is gone.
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


def ftp(dossier, utilisateur, mot_de_passe, debit=None):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer

    logging.basicConfig(level=logging.WARNING)
    autorisations = DummyAuthorizer()
    autorisations.add_user(utilisateur, mot_de_passe, dossier, perm="elradfmwMT")
    gestion = FTPHandler
    gestion.authorizer = autorisations
    if debit:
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
        ftp(*sys.argv[2:6])
    elif sys.argv[1] == "http":
        http(sys.argv[2])
    else:
        sys.exit("mode inconnu : " + sys.argv[1])
