#include "outil_simule.h"

#include "core/texte.h"
#include "nvidia_smi_simule.h"
#include "powercfg_simule.h"
#include "powershell_simule.h"
#include "winget_simule.h"

#include <array>
#include <utility>

namespace {
// Restarting is recorded, never done.
ReponseOutil shutdownSimule(json& etat, const std::vector<std::string>& arguments,
                            const EffetsOutil&) {
    etat["outils"]["shutdown"]["demandes"].push_back(arguments);
    return {};
}

// Only the DNS flush, which Wine's ipconfig lacks; "refus" in the state makes it fail.
ReponseOutil ipconfigSimule(json& etat, const std::vector<std::string>& arguments,
                            const EffetsOutil&) {
    auto& ipconfig = etat["outils"]["ipconfig"];
    if (!ipconfig.is_object()) ipconfig = json::object();
    if (arguments.size() != 1 || minuscules(arguments[0]) != "/flushdns") {
        return {"Erreur : option non reconnue.\r\n", 1};
    }
    if (ipconfig.value("refus", false)) {
        return {
            "Impossible de vider le cache de résolution DNS : échec de la fonction lors de "
            "l'exécution.\r\n",
            1};
    }
    ipconfig["vidages"] = ipconfig.value("vidages", 0) + 1;
    return {"\r\nConfiguration IP de Windows\r\n\r\nCache de résolution DNS vidé.\r\n"};
}

constexpr std::array<std::pair<std::string_view, OutilSimule>, 6> tableOutils{{
    {"powershell", &powershellSimule},
    {"powercfg", &powercfgSimule},
    {"winget", &wingetSimule},
    {"shutdown", &shutdownSimule},
    {"ipconfig", &ipconfigSimule},
    {"nvidia-smi", &nvidiaSmiSimule},
}};
}  // namespace

std::string nomOutil(std::string_view programme) {
    const auto barre = programme.find_last_of("\\/");
    if (barre != std::string_view::npos) programme.remove_prefix(barre + 1);
    std::string nom = minuscules(programme);
    if (nom.ends_with(".exe")) nom.resize(nom.size() - 4);
    return nom;
}

OutilSimule outilSimule(std::string_view nom) {
    for (const auto& [connu, outil] : tableOutils) {
        if (connu == nom) return outil;
    }
    return nullptr;
}

std::vector<std::string> outilsSimules() {
    std::vector<std::string> noms;
    for (const auto& [nom, outil] : tableOutils) noms.emplace_back(nom);
    return noms;
}

ReponseOutil executerOutil(json& etat, const std::string& nom,
                           const std::vector<std::string>& arguments, const EffetsOutil& effets) {
    if (!etat.is_object()) etat = json::object();
    const auto outil = outilSimule(nom);
    if (!outil) return {"outil inconnu du PC simulé : " + nom + "\n", 1};
    try {
        etat["journal"].push_back({{"programme", nom}, {"arguments", arguments}});
        return outil(etat, arguments, effets);
    } catch (const json::exception& e) {
        return {"état du PC simulé mal formé : " + std::string(e.what()) + "\n", 1};
    }
}
