#pragma once
// One HTTP request per call: the covers' GETs and the updater's POSTs.
#include "plateforme/resultat.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct RequeteHttp {
    bool securise = true;  // HTTPS with the certificate checked
    std::string hote;
    std::uint16_t port = 443;
    std::string chemin;              // from its first "/"
    std::uint32_t delaiMs = 20'000;  // the whole exchange, the body's last byte included
    std::size_t maxOctets = 0;       // nothing beyond is read
    // "POST" sends `envoi` with the content type "application/json", and no other header.
    std::string methode = "GET";
    std::string envoi;
    // When set, the body goes to it piece by piece as it comes instead of into the answer's
    // `corps`; false stops the reading there (the answer is then not complete).
    std::function<bool(std::string_view)> recevoir;
    // When set, told the status before any of the body; false ends the exchange there, the
    // body unread (the answer is then not complete).
    std::function<bool(int)> accepter;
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
