#include "http_simule.h"

Resultat<ReponseHttp> HttpSimule::obtenir(const RequeteHttp& requete) {
    std::unique_lock garde(verrou_);
    requetes_.push_back(requete);
    libere_.wait(garde, [this] { return !retenu_; });
    const auto trouvee = reponses_.find(requete.hote + requete.chemin);
    if (trouvee == reponses_.end()) return Erreur{"serveur injoignable"};
    auto reponse = trouvee->second;
    if (reponse && reponse->corps.size() > requete.maxOctets) {
        reponse->corps.resize(requete.maxOctets);
        reponse->complet = false;
    }
    return reponse;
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
