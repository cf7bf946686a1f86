#include "core/win32.h"

#include "core/texte.h"
#include "core/utf.h"
#include "plateforme/plateforme.h"

#include <condition_variable>
#include <mutex>
#include <thread>

float echelle = 1.0f;

SortieOutil lancer(const std::string& programme, const std::vector<std::string>& arguments) {
    return plateforme().processus->lancer(programme, arguments);
}

std::string ps(const std::string& script) {
    return rogner(lancer("powershell.exe", {"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command",
                                            "$ErrorActionPreference='SilentlyContinue'; " + script})
                      .sortie);
}

// /d keeps cmd.exe from running the user's AutoRun commands, which would run elevated.
std::string ligneExecuter(const std::string& ligneDeCommande) {
    return "cmd.exe /d /c \"" + ligneDeCommande + "\"";
}

Statut executer(const std::string& ligneDeCommande) {
    return executer(ligneDeCommande, std::chrono::minutes(15));
}

namespace {
constexpr const char* texteDelaiDepasse = "la désinstallation prend trop de temps";
constexpr const char* texteOutilTropLong = "l'outil ne répond pas à temps";

// Runs `travail` on a worker of its own and waits for its answer at most `delai`; none past
// it. The worker owns what it works on, so a late answer harms nothing.
template <class T, class F>
std::optional<T> auPlus(std::chrono::milliseconds delai, F travail) {
    struct Issue {
        std::mutex verrou;
        std::condition_variable pret;
        std::optional<T> valeur;
    };
    auto issue = std::make_shared<Issue>();
    std::thread([issue, travail = std::move(travail)]() mutable {
        auto valeur = travail();
        std::lock_guard garde(issue->verrou);
        issue->valeur = std::move(valeur);
        issue->pret.notify_one();
    }).detach();
    std::unique_lock verrou(issue->verrou);
    if (!issue->pret.wait_for(verrou, delai, [&] { return issue->valeur.has_value(); })) {
        return std::nullopt;
    }
    return std::move(issue->valeur);
}
}  // namespace

SortieOutil lancer(const std::string& programme, const std::vector<std::string>& arguments,
                   std::chrono::milliseconds delai) {
    auto sortie =
        auPlus<SortieOutil>(delai, [programme, arguments] { return lancer(programme, arguments); });
    if (!sortie) return {{}, echec(texteOutilTropLong)};
    return std::move(*sortie);
}

Statut executer(const std::string& ligneDeCommande, std::chrono::milliseconds delai) {
    auto demarre = plateforme().processus->demarrerBrut("cmd.exe", ligneExecuter(ligneDeCommande));
    if (!demarre) return demarre.erreur();
    auto statut =
        auPlus<Statut>(delai, [enfant = std::shared_ptr<ProcessusDemarre>(std::move(*demarre))] {
            return enfant->attendre();
        });
    if (!statut) return echec(texteDelaiDepasse);
    return std::move(*statut);
}

bool delaiDepasse(const Statut& statut) {
    return statut && (statut->texte == texteDelaiDepasse || statut->texte == texteOutilTropLong);
}

std::optional<std::u16string> u16(const std::string& texte) {
    if (texte.find('\0') != std::string::npos) return std::nullopt;
    return enUtf16(texte);
}

void message(const std::string& texte) { plateforme().shell->message(texte); }

void ouvrir(const std::string& cible, const std::string& parametres) {
    plateforme().shell->ouvrir(cible, parametres);
}

bool relancerEnAdmin() { return plateforme().shell->relancerEnAdmin(); }

void initDPI() { echelle = plateforme().graphique->initDPI(); }

bool initGDIPlus() { return plateforme().graphique->initGDIPlus(); }

std::unique_ptr<Image> chargerImage(const Octets& octets) {
    if (octets.empty()) return nullptr;
    return plateforme().graphique->chargerImage(octets);
}
