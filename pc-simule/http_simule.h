#pragma once
// The simulated web: answers scripted per host and path, every request recorded. Nothing
// leaves the process.
#include "plateforme/http.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class HttpSimule : public ServiceHttp {
  public:
    // Cut at the request's `maxOctets` (then not complete) as the real client reads it.
    Resultat<ReponseHttp> obtenir(const RequeteHttp& requete) override;

    // "host/path" → its answer; a path never scripted gets a transport error.
    void definirReponse(const std::string& hotePlusChemin, Resultat<ReponseHttp> reponse);
    // The connection drops after `octets` of the body: they reach the reader, then the error.
    void couperApres(const std::string& hotePlusChemin, std::size_t octets);
    // While held, requests wait inside `obtenir` (a download still under way).
    void retenir(bool oui);
    std::vector<RequeteHttp> requetes() const;

  private:
    mutable std::mutex verrou_;
    std::condition_variable libere_;
    bool retenu_ = false;
    std::map<std::string, Resultat<ReponseHttp>> reponses_;
    std::vector<RequeteHttp> requetes_;
    std::map<std::string, std::size_t> coupures_;
};
