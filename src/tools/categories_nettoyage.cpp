#include "tools/categories_nettoyage.h"

#include "plateforme/plateforme.h"
#include "tools/dossiers_nettoyage.h"

#include <initializer_list>

namespace {
using namespace std::chrono_literals;
constexpr std::chrono::seconds jour = 24h;

// Each path below the folder an environment variable names; a missing variable leaves a
// relative path, which the walk drops.
std::vector<std::string> sousVariable(const char* variable,
                                      std::initializer_list<const char*> chemins) {
    const std::string base = plateforme().systeme->variable(variable);
    std::vector<std::string> dossiers;
    for (const char* chemin : chemins) dossiers.push_back(base + "\\" + chemin);
    return dossiers;
}

std::vector<std::string> miseAJour() {
    return sousVariable("SystemRoot", {"SoftwareDistribution\\Download"});
}

std::vector<std::string> shaders() {
    return sousVariable("LOCALAPPDATA", {"D3DSCache", "NVIDIA\\DXCache", "NVIDIA\\GLCache",
                                         "AMD\\DxCache", "AMD\\DxcCache", "AMD\\GLCache"});
}

std::vector<std::string> ajoutes(std::vector<std::string> dossiers,
                                 const std::vector<std::string>& suite) {
    dossiers.insert(dossiers.end(), suite.begin(), suite.end());
    return dossiers;
}

std::vector<std::string> temporaires() {
    std::vector<std::string> dossiers;
    if (auto temp = dossierTemporaireAccepte()) dossiers.push_back(*temp);
    return ajoutes(std::move(dossiers), sousVariable("SystemRoot", {"Temp"}));
}

std::vector<std::string> rapports() {
    return ajoutes(sousVariable("ProgramData", {"Microsoft\\Windows\\WER\\ReportArchive",
                                                "Microsoft\\Windows\\WER\\ReportQueue"}),
                   sousVariable("LOCALAPPDATA", {"CrashDumps"}));
}

std::vector<std::string> discordEtSteam() {
    return ajoutes(
        sousVariable("APPDATA",
                     {"discord\\Cache\\Cache_Data", "discord\\Code Cache", "discord\\GPUCache"}),
        sousVariable("LOCALAPPDATA", {"Steam\\htmlcache\\Cache", "Steam\\htmlcache\\Code Cache",
                                      "Steam\\htmlcache\\GPUCache"}));
}

std::vector<std::string> journaux() {
    return ajoutes(sousVariable("SystemRoot", {"Logs\\CBS", "Logs\\DISM", "Panther", "Minidump"}),
                   sousVariable("ProgramData", {"Microsoft\\Windows\\WER\\Temp"}));
}

std::vector<std::string> aucun() { return {}; }
}  // namespace

std::vector<CategorieNettoyage> categoriesNettoyage() {
    return {
        {"temp", "Fichiers temporaires",
         "Fichiers laissés par les programmes et les installations (plus de 24 h).", temporaires,
         jour},
        {"maj", "Cache Windows Update",
         "Mises à jour déjà installées, téléchargées il y a plus de 7 jours.", miseAJour, 7 * jour},
        {"shaders", "Cache des shaders",
         "DirectX, NVIDIA et AMD. Utile après une mise à jour de pilote (1er lancement des jeux "
         "plus lent).",
         shaders},
        {"rapports", "Rapports d'erreurs", "Rapports de plantage et fichiers de vidage mémoire.",
         rapports},
        {"navigateurs", "Cache des navigateurs",
         "Chrome, Edge, Brave, Opera GX, Firefox (les fichiers utilisés par un navigateur ouvert "
         "sont ignorés).",
         dossiersNavigateurs},
        {"discord", "Cache Discord et Steam",
         "Images et pages mises en cache par Discord et le navigateur intégré de Steam.",
         discordEtSteam},
        {"journaux", "Journaux de Windows",
         "Anciens fichiers journaux de Windows et des installations (plus de 7 jours).", journaux,
         7 * jour},
        {"corbeille", "Corbeille", "Supprime définitivement le contenu de la corbeille.", aucun},
    };
}
