#include "core/win32.h"

#include "core/texte.h"
#include "core/utf.h"
#include "plateforme/plateforme.h"

float echelle = 1.0f;

SortieOutil lancer(const std::string& programme, const std::vector<std::string>& arguments,
                   std::chrono::milliseconds delai) {
    return plateforme().processus->lancer(programme, arguments, delai);
}

std::string ps(const std::string& script, std::chrono::milliseconds delai) {
    return rogner(lancer("powershell.exe",
                         {"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command",
                          "$ErrorActionPreference='SilentlyContinue'; " + prefixeUtf8 + script},
                         delai)
                      .sortie);
}

// /d keeps cmd.exe from running the user's AutoRun commands, which would run elevated.
std::string ligneExecuter(const std::string& ligneDeCommande) {
    return "cmd.exe /d /c \"" + ligneDeCommande + "\"";
}

namespace {
constexpr const char* texteDelaiDepasse = "la désinstallation prend trop de temps";
}  // namespace

Statut executer(const std::string& programme, const std::string& ligneDeCommande, Jeton jeton,
                std::chrono::milliseconds delai) {
    auto demarre = plateforme().processus->demarrerBrut(programme, ligneDeCommande, jeton);
    if (!demarre) return demarre.erreur();
    auto statut = (*demarre)->attendre(delai);
    return estDelaiEcoule(statut) ? echec(texteDelaiDepasse) : statut;
}

bool delaiDepasse(const Statut& statut) {
    return statut && (statut->texte == texteDelaiDepasse || estDelaiEcoule(statut));
}

std::optional<std::u16string> u16(const std::string& texte) {
    if (texte.find('\0') != std::string::npos) return std::nullopt;
    return enUtf16(texte);
}

void message(const std::string& texte) { plateforme().shell->message(texte); }

void ouvrir(const std::string& cible, const std::string& parametres) {
    plateforme().shell->ouvrir(cible, parametres);
}

bool relancerEnAdmin(const std::string& parametres) {
    return plateforme().shell->relancerEnAdmin(parametres);
}

void initDPI() { echelle = plateforme().graphique->initDPI(); }

bool initGDIPlus() { return plateforme().graphique->initGDIPlus(); }

std::unique_ptr<Image> chargerImage(const Octets& octets) {
    if (octets.empty()) return nullptr;
    return plateforme().graphique->chargerImage(octets);
}
