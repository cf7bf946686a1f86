#include "substitut.h"

#include "chemin_natif.h"
#include "lire_fichier.h"
#include "powershell_simule.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The analyses start several tools at once: one stand-in at a time works on the state, the
// others wait. A stand-in that died holding the lock blocks the others no longer than this.
constexpr auto attenteMaxVerrou = 10s;

class VerrouEtat {
  public:
    // Any failure to create the folder means "held": on Windows a folder being removed by
    // its previous holder refuses creation with an error rather than "already exists".
    explicit VerrouEtat(fs::path dossier) : dossier_(std::move(dossier)) {
        const auto limite = std::chrono::steady_clock::now() + attenteMaxVerrou;
        std::error_code erreur;
        while (!fs::create_directory(dossier_, erreur) &&
               std::chrono::steady_clock::now() < limite) {
            std::this_thread::sleep_for(10ms);
        }
    }
    ~VerrouEtat() {
        std::error_code erreur;
        fs::remove(dossier_, erreur);
    }
    VerrouEtat(const VerrouEtat&) = delete;
    VerrouEtat& operator=(const VerrouEtat&) = delete;

  private:
    fs::path dossier_;
};

fs::path avecSuffixe(const fs::path& chemin, const char* suffixe) {
    auto copie = chemin;
    copie += suffixe;
    return copie;
}

std::optional<json> lireEtat(const std::string& cheminEtat) {
    std::error_code erreur;
    if (!fs::exists(cheminNatif(cheminEtat), erreur)) return json::object();
    const auto texte = lireFichier(cheminEtat);
    if (!texte) return std::nullopt;
    auto etat = json::parse(*texte, nullptr, false);
    if (etat.is_discarded()) return std::nullopt;
    return etat;
}

// Read under the lock too: on Windows an open reader makes the writer's replacing rename fail,
// and that call's change would be lost.
std::optional<json> lireEtatVerrouille(const std::string& cheminEtat) {
    VerrouEtat verrou(avecSuffixe(cheminNatif(cheminEtat), ".verrou"));
    return lireEtat(cheminEtat);
}

// Readers never see a half-written state: it replaces the old one in one step.
bool enregistrerEtat(const fs::path& chemin, const json& etat) {
    const auto temporaire = avecSuffixe(chemin, ".tmp");
    std::ofstream fichier(temporaire, std::ios::binary | std::ios::trunc);
    fichier << etat.dump(2) << '\n';
    fichier.close();
    std::error_code erreur;
    if (fichier) fs::rename(temporaire, chemin, erreur);
    if (fichier && !erreur) return true;
    fs::remove(temporaire, erreur);
    return false;
}
}  // namespace

std::string cheminEtatSimule() {
    const char* chemin = std::getenv("VELLUMTIDE_SIMU");
    return chemin && *chemin ? chemin : "C:\\vellumtide-simu\\etat.json";
}

bool modifierEtatSimule(const std::string& cheminEtat,
                        const std::function<void(json&)>& modification) {
    const auto chemin = cheminNatif(cheminEtat);
    VerrouEtat verrou(avecSuffixe(chemin, ".verrou"));
    auto etat = lireEtat(cheminEtat);
    if (!etat) return false;
    modification(*etat);
    return enregistrerEtat(chemin, *etat);
}

ReponseOutil executerSubstitut(const std::string& cheminEtat, const std::string& outil,
                               const std::vector<std::string>& arguments,
                               const EffetsOutil& effets) {
    // A hang is waited outside the lock: a stand-in ended meanwhile leaves no lock.
    if (const auto etat = outil == "powershell" ? lireEtatVerrouille(cheminEtat) : std::nullopt) {
        std::this_thread::sleep_for(suspensionPowershell(*etat, arguments));
    }
    std::optional<ReponseOutil> reponse;
    const bool enregistre = modifierEtatSimule(
        cheminEtat, [&](json& etat) { reponse = executerOutil(etat, outil, arguments, effets); });
    if (!reponse) return {"état du PC simulé illisible : " + cheminEtat + "\n", 1};
    if (!enregistre) {
        reponse->sortie += "état du PC simulé non enregistré : " + cheminEtat + "\n";
        reponse->code = 1;
    }
    return *reponse;
}
