#!/usr/bin/env python3
"""Loopback stand-in for the update service, for the demo and the end-to-end tests.

  serveur-maj.py <folder> <log file>

Prints the port it listens on (one the system chose), then serves until killed.

POST /version answers <folder>/version.json and POST /telecharger <folder>/Vellumtide.exe, as
scripts/publier.sh writes them. The first word of <folder>/panne, read at every request, makes
the service misbehave as a tampered or broken one would:

  /version:     pas-json, imbrique, cinq-mio, version-403, version-redirection,
                sha-majuscules (the digest in upper case, the rest as published)
  /telecharger: moins-un, plus-un, tronque (announces the whole, sends half), bascule (one bit
                flipped), ajoute (bytes appended), html-200, html-403, html-404, coupure (the
                connection reset mid-body), filet (a trickle past any time limit),
                redirection (302 to another host)

Every request is appended to the log file, one line each: "<path> <status> <mode>". Listens
on 127.0.0.1 only.
"""
import json
import os
import socket
import struct
import sys
import time

from bouclage import GestionnaireMuet, servir

PAGE_HTML = ("<html><head><title>Erreur</title></head><body>" + "x" * 3000
             + "</body></html>").encode()


class Gestionnaire(GestionnaireMuet):
    def panne(self):
        try:
            with open(os.path.join(self.server.dossier, "panne")) as f:
                mots = f.read().split()
                return mots[0] if mots else ""
        except OSError:
            return ""

    def repondre(self, statut, corps, longueur=None, entetes=()):
        with open(self.server.journal, "a") as f:
            f.write(f"{self.path} {statut} {self.panne() or '-'}\n")
        self.send_response(statut)
        self.send_header("Content-Type", "application/json" if statut == 200 else "text/html")
        self.send_header("Content-Length", str(len(corps) if longueur is None else longueur))
        for nom, valeur in entetes:
            self.send_header(nom, valeur)
        self.end_headers()

    def lire(self, nom):
        with open(os.path.join(self.server.dossier, nom), "rb") as f:
            return f.read()

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length") or 0))
        if self.path == "/version":
            self.version(self.panne())
        elif self.path == "/telecharger":
            self.telecharger(self.panne())
        else:
            self.repondre(404, PAGE_HTML)
            self.wfile.write(PAGE_HTML)

    def version(self, panne):
        corps = self.lire("version.json")
        statut = 200
        entetes = ()
        if panne == "pas-json":
            corps = PAGE_HTML
        elif panne == "imbrique":
            corps = b"[" * 100000
        elif panne == "cinq-mio":
            corps = b'{"pad":"' + b"a" * (5 << 20) + b'",' + corps.strip()[1:]
        elif panne == "version-403":
            statut = 403
        elif panne == "version-redirection":
            statut, corps = 302, b""
            entetes = (("Location", "http://10.255.255.1/version"),)
        elif panne == "sha-majuscules":
            valeur = json.loads(corps)
            valeur["sha"] = valeur["sha"].upper()
            corps = json.dumps(valeur).encode()
        self.repondre(statut, corps, entetes=entetes)
        self.wfile.write(corps)

    def telecharger(self, panne):
        corps = self.lire("Vellumtide.exe")
        if panne == "moins-un":
            corps = corps[:-1]
        elif panne == "plus-un":
            corps += b"\0"
        elif panne == "bascule":
            milieu = len(corps) // 2
            corps = corps[:milieu] + bytes([corps[milieu] ^ 1]) + corps[milieu + 1:]
        elif panne == "ajoute":
            corps += b"\0" * 65536
        elif panne in ("html-200", "html-403", "html-404"):
            statut = int(panne[5:])
            self.repondre(statut, PAGE_HTML)
            self.wfile.write(PAGE_HTML)
            return
        elif panne == "redirection":
            self.repondre(302, b"", entetes=(("Location", "http://10.255.255.1/telecharger"),))
            return
        if panne == "tronque":
            self.repondre(200, b"", len(corps))
            self.wfile.write(corps[:len(corps) // 2])
            self.close_connection = True
            return
        if panne == "coupure":
            self.repondre(200, b"", len(corps))
            self.wfile.write(corps[:len(corps) // 2])
            self.wfile.flush()
            # A reset, not a clean close.
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER,
                                       struct.pack("ii", 1, 0))
            self.close_connection = True
            return
        if panne == "filet":
            self.repondre(200, b"", len(corps))
            try:
                for debut in range(0, len(corps), 16):
                    self.wfile.write(corps[debut:debut + 16])
                    self.wfile.flush()
                    time.sleep(1)
            except (BrokenPipeError, ConnectionResetError):
                pass
            return
        self.repondre(200, corps)
        self.wfile.write(corps)


def main():
    servir(Gestionnaire, sys.argv[1], sys.argv[2])


if __name__ == "__main__":
    main()
