#include "diagnostics/infos_pc.h"

#include "core/texte.h"
#include "plateforme/plateforme.h"
#include "settings/processeur.h"
#include "settings/registre.h"

#include <cstdlib>
#include <sstream>

InfosPC infosPC;

namespace {
constexpr const char* cleAdaptateurs =
    R"(SYSTEM\CurrentControlSet\Control\Class\{4d36e968-e325-11ce-bfc1-08002be10318})";
constexpr const char* cleVersion = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion)";
constexpr std::uint32_t premierBuildWindows11 = 22000;

std::string espacesReduits(const std::string& texte) {
    std::istringstream mots(texte);
    std::string resultat;
    for (std::string mot; mots >> mot;) resultat += (resultat.empty() ? "" : " ") + mot;
    return resultat;
}

std::string nomProcesseur() {
    const auto nom = espacesReduits(regTexte(
        "HKLM", R"(HARDWARE\DESCRIPTION\System\CentralProcessor\0)", "ProcessorNameString"));
    return nom.empty() ? "Processeur inconnu" : nom;
}

std::string versionWindows() {
    auto nom = regTexte("HKLM", cleVersion, "ProductName");
    // Windows 11 kept the older name in this value.
    const auto build = regTexte("HKLM", cleVersion, "CurrentBuildNumber");
    if (std::strtoul(build.c_str(), nullptr, 10) >= premierBuildWindows11) {
        if (const auto p = nom.find("Windows 10"); p != std::string::npos) {
            nom.replace(p, 10, "Windows 11");
        }
    }
    const auto affichage = regTexte("HKLM", cleVersion, "DisplayVersion");
    return affichage.empty() ? nom : nom + " " + affichage;
}

bool contientUnDe(const std::string& texte, std::initializer_list<const char*> mots) {
    for (const auto* mot : mots) {
        if (texte.find(mot) != std::string::npos) return true;
    }
    return false;
}
}  // namespace

std::string carteGraphique() {
    std::string premiere;
    for (const auto& sousCle : regSubKeys("HKLM", cleAdaptateurs)) {
        // Built in place: GCC 12 misreads the bounds of a concatenated temporary at -O2.
        std::string cle = cleAdaptateurs;
        cle.append("\\").append(sousCle);
        const auto nom = regTexte("HKLM", cle, "DriverDesc");
        if (nom.empty() || contientUnDe(nom, {"Microsoft", "Remote", "Virtual"})) continue;
        if (contientUnDe(majuscules(nom), {"NVIDIA", "RADEON", "AMD", "ARC"})) return nom;
        if (premiere.empty()) premiere = nom;
    }
    return premiere.empty() ? "Carte graphique inconnue" : premiere;
}

InfosPC lireInfosPC() {
    InfosPC infos;
    infos.CPU = nomProcesseur();
    infos.Threads = processeursLogiques();
    infos.GPU = carteGraphique();
    if (const auto memoire = plateforme().systeme->memoire())
        infos.RAMTotal = memoire->totalPhysique;
    infos.Windows = versionWindows();
    return infos;
}
