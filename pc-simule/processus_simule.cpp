#include "processus_simule.h"

namespace {
Statut statutSortie(std::uint32_t code) {
    return code == 0 ? Statut{} : echec(texteStatutSortie(code));
}

Erreur introuvable(const std::string& programme) {
    return Erreur{"programme introuvable : " + programme};
}

class ProcessusDemarreSimule : public ProcessusDemarre {
  public:
    ProcessusDemarreSimule(GestionnaireOutil gestionnaire, AppelOutil appel)
        : gestionnaire_(std::move(gestionnaire)), appel_(std::move(appel)) {}

    Statut attendre() override {
        // A child ends once: waiting again gives the same exit.
        if (!fin_) fin_ = statutSortie(gestionnaire_(appel_).code);
        return *fin_;
    }

  private:
    GestionnaireOutil gestionnaire_;
    AppelOutil appel_;
    std::optional<Statut> fin_;
};
}  // namespace

std::optional<GestionnaireOutil> ProcessusSimule::enregistrer(AppelOutil appel) {
    std::lock_guard garde(verrou_);
    const auto it = gestionnaires_.find(nomOutil(appel.programme));
    appels_.push_back(std::move(appel));
    if (it == gestionnaires_.end()) return std::nullopt;
    return it->second;
}

SortieOutil ProcessusSimule::lancer(const std::string& programme,
                                    const std::vector<std::string>& arguments) {
    return lancerAvecVariables(programme, arguments, {});
}

SortieOutil ProcessusSimule::lancerAvecVariables(const std::string& programme,
                                                 const std::vector<std::string>& arguments,
                                                 const VariablesEnvironnement& variables) {
    AppelOutil appel{programme, arguments, std::nullopt, variables};
    auto gestionnaire = enregistrer(appel);
    if (!gestionnaire) return {"", introuvable(programme)};
    auto reponse = (*gestionnaire)(appel);
    return {std::move(reponse.sortie), statutSortie(reponse.code)};
}

Resultat<std::unique_ptr<ProcessusDemarre>> ProcessusSimule::demarrerBrut(
    const std::string& programme, const std::string& ligneDeCommande) {
    AppelOutil appel{programme, {}, ligneDeCommande, {}};
    auto gestionnaire = enregistrer(appel);
    if (!gestionnaire) return introuvable(programme);
    return std::unique_ptr<ProcessusDemarre>(
        std::make_unique<ProcessusDemarreSimule>(std::move(*gestionnaire), std::move(appel)));
}

void ProcessusSimule::definir(const std::string& outil, GestionnaireOutil gestionnaire) {
    std::lock_guard garde(verrou_);
    gestionnaires_[nomOutil(outil)] = std::move(gestionnaire);
}

void ProcessusSimule::retirer(const std::string& outil) {
    std::lock_guard garde(verrou_);
    gestionnaires_.erase(nomOutil(outil));
}

std::vector<AppelOutil> ProcessusSimule::appels() const {
    std::lock_guard garde(verrou_);
    return appels_;
}

std::vector<std::string> ProcessusSimule::nomsProcessus() {
    std::lock_guard garde(verrou_);
    return processus_;
}

void ProcessusSimule::definirProcessus(std::vector<std::string> noms) {
    std::lock_guard garde(verrou_);
    processus_ = std::move(noms);
}
