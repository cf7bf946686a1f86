/*
 * Answers requests from a table keyed by the host followed directly by the path, and keeps a copy
 * of each request. A request is recorded, waits while answers are held, then takes its own copy of
 * the scripted answer; the status filter, the size cap and the scripted cut then act on that copy,
 * in this order. One mutex guards the tables and the hold.
 */
#include "http_simule.h"

Resultat<ReponseHttp> HttpSimule::obtenir(const RequeteHttp& requete) {
    std::unique_lock garde(verrou_);
    requetes_.push_back(requete);
    // The wait releases the mutex, so a held request already shows in `requetes`, and an answer
    // scripted meanwhile is the one found below.
    libere_.wait(garde, [this] { return !retenu_; });
    const auto trouvee = reponses_.find(requete.hote + requete.chemin);
    if (trouvee == reponses_.end()) return Erreur{"serveur injoignable"};
    auto reponse = trouvee->second;
    const auto coupure = coupures_.find(requete.hote + requete.chemin);
    const auto coupeA = coupure == coupures_.end() ? std::string::npos : coupure->second;
    // The caller's callbacks run without the mutex, so they may call this object again.
    garde.unlock();
    if (!reponse) return reponse;
    if (requete.methode != "GET" && requete.methode != "POST") return Erreur{"méthode inconnue"};
    if (requete.accepter && !requete.accepter(reponse->statut)) {
        reponse->corps.clear();
        reponse->complet = false;
        return reponse;
    }
    if (reponse->corps.size() > requete.maxOctets) {
        reponse->corps.resize(requete.maxOctets);
        reponse->complet = false;
    }
    // Compared after the cap: with a 100-byte body capped at 50, a cut at 60 has no effect, while
    // a cut at 20 delivers 20 bytes and then the error.
    const bool coupee = coupeA < reponse->corps.size();
    if (coupee) reponse->corps.resize(coupeA);
    if (requete.recevoir) {
        const std::string corps = std::move(reponse->corps);
        reponse->corps.clear();
        // In pieces, as the real client reads.
        constexpr std::size_t morceau = 64 * 1024;
        for (std::size_t debut = 0; debut < corps.size(); debut += morceau) {
            if (!requete.recevoir(std::string_view(corps).substr(debut, morceau))) {
                reponse->complet = false;
                return reponse;
            }
        }
    }
    if (coupee) return Erreur{"connexion coupée"};
    return reponse;
}

void HttpSimule::couperApres(const std::string& hotePlusChemin, std::size_t octets) {
    std::lock_guard garde(verrou_);
    coupures_.insert_or_assign(hotePlusChemin, octets);
}

void HttpSimule::definirReponse(const std::string& hotePlusChemin, Resultat<ReponseHttp> reponse) {
    std::lock_guard garde(verrou_);
    reponses_.insert_or_assign(hotePlusChemin, std::move(reponse));
}

void HttpSimule::retenir(bool oui) {
    {
        std::lock_guard garde(verrou_);
        retenu_ = oui;
    }
    libere_.notify_all();
}

std::vector<RequeteHttp> HttpSimule::requetes() const {
    std::lock_guard garde(verrou_);
    return requetes_;
}
