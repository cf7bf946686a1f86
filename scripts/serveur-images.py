#!/usr/bin/env python3
"""Loopback stand-in for Steam's image server, for the demo and the end-to-end tests.

  serveur-images.py <images folder> <log file>

Prints the port it listens on (one the system chose), then serves until killed.

GET /steam/apps/<appid>/<file> answers the file "<appid>_<file>" of the images folder, except
for the application numbers below, which answer as a broken server would. Every request is
appended to the log file, one line each: "<path> <status>". Listens on 127.0.0.1 only.
"""
import os
import re
import sys
import time

from bouclage import GestionnaireMuet, servir

PAGE_HTML = ("<html><head><title>Erreur</title></head><body>"
             + "x" * 3000 + "</body></html>").encode()
# Application number -> behaviour.
PANNES = {
    "359550": "html",    # Rainbow Six Siege: an error page served with 200
    "271590": "absent",  # GTA V: 404
    "4000": "gros",      # Garry's Mod: a body over 8 MiB
    "252950": "lent",    # Rocket League: a slow trickle
}


class Gestionnaire(GestionnaireMuet):
    def noter(self, statut):
        with open(self.server.journal, "a") as f:
            f.write(f"{self.path} {statut}\n")

    def repondre(self, statut, corps, longueur=None):
        self.noter(statut)
        self.send_response(statut)
        self.send_header("Content-Type", "image/jpeg" if statut == 200 else "text/html")
        self.send_header("Content-Length", str(len(corps) if longueur is None else longueur))
        self.end_headers()

    def do_GET(self):
        m = re.fullmatch(r"/steam/apps/(\d+)/([A-Za-z0-9_.]+)", self.path)
        if not m:
            self.repondre(404, PAGE_HTML)
            self.wfile.write(PAGE_HTML)
            return
        appid, nom = m.groups()
        panne = PANNES.get(appid)
        if panne == "html":
            self.repondre(200, PAGE_HTML)
            self.wfile.write(PAGE_HTML)
        elif panne == "gros":
            taille = 9 * 1024 * 1024
            self.repondre(200, b"", taille)
            bloc = b"\0" * 65536
            for _ in range(taille // len(bloc)):
                self.wfile.write(bloc)
        elif panne == "lent":
            corps = b"\xff\xd8" + b"\0" * 4000
            self.repondre(200, corps)
            try:
                for octet in corps:
                    self.wfile.write(bytes([octet]))
                    self.wfile.flush()
                    time.sleep(0.05)
            except (BrokenPipeError, ConnectionResetError):
                pass
        else:
            chemin = os.path.join(self.server.dossier, f"{appid}_{nom}")
            if panne is None and os.path.isfile(chemin):
                with open(chemin, "rb") as f:
                    corps = f.read()
                self.repondre(200, corps)
                self.wfile.write(corps)
            else:
                self.repondre(404, PAGE_HTML)
                self.wfile.write(PAGE_HTML)


def main():
    servir(Gestionnaire, sys.argv[1], sys.argv[2])


if __name__ == "__main__":
    main()
