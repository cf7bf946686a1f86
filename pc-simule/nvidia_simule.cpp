#include "nvidia_simule.h"

#include "nvapi_simule.h"

#include <algorithm>

NvidiaSimule::~NvidiaSimule() { retirerRepondeurNvidia(this); }

RequeteNvidia NvidiaSimule::pointEntree() {
    ++recherches_;
    bool carte = false;
    acces_([&](json& etat) { carte = etat.is_object() && etat.contains("nvidia"); });
    if (!carte) return nullptr;
    definirRepondeurNvidia(this, [this](std::uint32_t identifiant, const MotsNvidia& mots) {
        return repondre(identifiant, mots);
    });
    return &requeteNvidiaSimulee;
}

std::int32_t NvidiaSimule::repondre(std::uint32_t identifiant, const MotsNvidia& mots) {
    std::function<void(std::uint32_t)> attente;
    {
        std::lock_guard garde(verrouAttente_);
        attente = attente_;
    }
    if (attente) attente(identifiant);
    std::int32_t statut = statutNV::erreur;
    acces_([&](json& etat) { statut = appelNvidia(etat, processus_, identifiant, mots); });
    return statut;
}

json NvidiaSimule::carte() const {
    json copie;
    acces_([&](json& etat) {
        if (etat.is_object() && etat.contains("nvidia")) copie = etat["nvidia"];
    });
    return copie;
}

void NvidiaSimule::modifierCarte(const std::function<void(json&)>& modification) {
    acces_([&](json& etat) { modification(etat["nvidia"]); });
}

void NvidiaSimule::refuser(std::uint32_t identifiant) {
    modifierCarte([&](json& carte) { carte["refus"].push_back(identifiantNV(identifiant)); });
}

void NvidiaSimule::accepter(std::uint32_t identifiant) {
    modifierCarte([&](json& carte) {
        auto& refus = carte["refus"];
        if (!refus.is_array()) return;
        const auto nom = identifiantNV(identifiant);
        refus.erase(std::remove(refus.begin(), refus.end(), nom), refus.end());
    });
}

json NvidiaSimule::champ(const char* cle) const {
    const auto c = carte();
    return c.is_object() && c.contains(cle) ? c[cle] : json();
}

std::vector<std::uint32_t> NvidiaSimule::appels() const {
    std::vector<std::uint32_t> liste;
    for (const auto& appel : champ("journal")) {
        liste.push_back(std::stoul(appel.at("fonction").get<std::string>(), nullptr, 16));
    }
    return liste;
}

int NvidiaSimule::reussites(std::uint32_t identifiant) const {
    const auto nom = identifiantNV(identifiant);
    const auto journal = champ("journal");
    return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const json& a) {
        return a.at("fonction") == nom && a.at("statut") == 0;
    }));
}

std::size_t NvidiaSimule::sessionsOuvertes() const { return champ("sessions").size(); }

void NvidiaSimule::avantAppel(std::function<void(std::uint32_t)> attente) {
    std::lock_guard garde(verrouAttente_);
    attente_ = std::move(attente);
}
