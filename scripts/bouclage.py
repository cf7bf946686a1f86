"""What the loopback stand-ins share: a handler that logs nothing to the terminal, and the
serving loop on a port the system chooses, printed first, on 127.0.0.1 only."""
import http.server


class GestionnaireMuet(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass


def servir(gestionnaire, dossier, journal):
    serveur = http.server.ThreadingHTTPServer(("127.0.0.1", 0), gestionnaire)
    serveur.daemon_threads = True
    serveur.dossier = dossier
    serveur.journal = journal
    print(serveur.server_address[1], flush=True)
    serveur.serve_forever()
