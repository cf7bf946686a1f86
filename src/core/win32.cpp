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

SortieOutil lancer(const std::string& programme, const std::vector<std::string>& arguments,
                   std::chrono::milliseconds delai) {
    return plateforme().processus->lancerDansLeDelai(programme, arguments, delai);
}

namespace {
std::vector<std::string> argumentsPowershell(const std::string& script) {
    return {"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command",
            "$ErrorActionPreference='SilentlyContinue'; " + script};
}
}  // namespace

std::string ps(const std::string& script) {
    return rogner(lancer("powershell.exe", argumentsPowershell(script)).sortie);
}

std::string ps(const std::string& script, std::chrono::milliseconds delai) {
    return rogner(lancer("powershell.exe", argumentsPowershell(script), delai).sortie);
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

// The exit result, handed over once by the waiting worker.
struct Issue {
    std::mutex verrou;
    std::condition_variable pret;
    std::optional<Statut> statut;
};
}  // namespace

Statut executer(const std::string& ligneDeCommande, std::chrono::milliseconds delai) {
    auto demarre = plateforme().processus->demarrerBrut("cmd.exe", ligneExecuter(ligneDeCommande));
    if (!demarre) return demarre.erreur();
    auto issue = std::make_shared<Issue>();
    // The worker owns the child: after a time-out it keeps waiting until the child ends.
    std::thread([issue, enfant = std::shared_ptr<ProcessusDemarre>(std::move(*demarre))] {
        auto statut = enfant->attendre();
        std::lock_guard garde(issue->verrou);
        issue->statut = std::move(statut);
        issue->pret.notify_one();
    }).detach();
    std::unique_lock verrou(issue->verrou);
    if (!issue->pret.wait_for(verrou, delai, [&] { return issue->statut.has_value(); })) {
        return echec(texteDelaiDepasse);
    }
    return *issue->statut;
}

bool delaiDepasse(const Statut& statut) { return statut && statut->texte == texteDelaiDepasse; }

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
