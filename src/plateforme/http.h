#pragma once
// One HTTP GET at a time per call: the program's only web requests other than the updater's.
#include "plateforme/resultat.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct RequeteHttp {
    bool securise = true;  // HTTPS with the certificate checked
    std::string hote;
    std::uint16_t port = 443;
    std::string chemin;              // from its first "/"
    std::uint32_t delaiMs = 20'000;  // the whole exchange, the body's last byte included
    std::size_t maxOctets = 0;       // nothing beyond is read
};

struct ReponseHttp {
    int statut = 0;
    std::string corps;
    // The body ended where the server said it would (its announced length, or the closed
    // connection) and within `maxOctets`.
    bool complet = false;
};

class ServiceHttp {
  public:
    virtual ~ServiceHttp() = default;
    // An error when no answer came: no connection, a refused certificate, the time limit. A
    // redirection is never followed: it is the answer.
    virtual Resultat<ReponseHttp> obtenir(const RequeteHttp& requete) = 0;
};
