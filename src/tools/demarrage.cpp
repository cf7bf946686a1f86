#include "tools/demarrage.h"

#include "core/texte.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"

#include <optional>

namespace {
constexpr std::uint32_t typeBinaire = 3;
constexpr std::size_t tailleApprouve = 12;
constexpr std::uint8_t octetActif = 2;
constexpr std::uint8_t octetInactif = 3;
// 100 ns intervals between 1601-01-01 and 1970-01-01.
constexpr std::uint64_t ecart1601 = 116444736000000000ULL;
constexpr std::uint64_t centainesNsParSeconde = 10000000ULL;

struct sourceDemarrage {
    const char* racine;
    const char* cleRun;    // registry sources
    const char* variable;  // folder sources: the environment variable the folder is under
    const char* sousDossier;
    const char* cleApprouve;
    const char* lieu;
};

const std::array<sourceDemarrage, 5>& sources() {
    static const std::array<sourceDemarrage, 5> table = {{
        {"HKCU", R"(Software\Microsoft\Windows\CurrentVersion\Run)", nullptr, nullptr,
         R"(Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run)",
         "Utilisateur"},
        {"HKLM", R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Run)", nullptr, nullptr,
         R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run)",
         "Tous les utilisateurs"},
        {"HKLM", R"(SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Run)", nullptr, nullptr,
         R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run32)",
         "Tous les utilisateurs (32 bits)"},
        {"HKCU", nullptr, "APPDATA", R"(\Microsoft\Windows\Start Menu\Programs\Startup)",
         R"(Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\StartupFolder)",
         "Dossier Démarrage"},
        {"HKLM", nullptr, "ProgramData", R"(\Microsoft\Windows\Start Menu\Programs\StartUp)",
         R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\StartupFolder)",
         "Dossier Démarrage (tous)"},
    }};
    return table;
}
}  // namespace

namespace {
// The files of a folder, sub-folders left out; nothing when it cannot be read.
std::vector<std::string> fichiersDuDossier(const std::string& dossier) {
    std::vector<std::string> noms;
    const auto entrees = plateforme().fichiers->lister(dossier);
    if (!entrees) return noms;
    for (const auto& e : *entrees) {
        if (!e.dossier) noms.push_back(e.nom);
    }
    return noms;
}

bool estDossierSource(const sourceDemarrage& s) { return s.cleRun == nullptr; }

// Empty when the variable is unset: no folder is then read at all.
std::string dossierSource(const sourceDemarrage& s) {
    const std::string base = plateforme().systeme->variable(s.variable);
    return base.empty() ? std::string() : base + s.sousDossier;
}

bool lireActif(const sourceDemarrage& s, const std::string& cle) {
    const auto valeur = regRead(s.racine, s.cleApprouve, cle);
    return !valeur || !valeur->Exists || approuveActif(valeur->Data);
}

std::string sansExtension(const std::string& nom) {
    const auto point = nom.rfind('.');
    return point == std::string::npos ? nom : nom.substr(0, point);
}

void listerRegistre(int index, const sourceDemarrage& s, std::vector<ProgrammeDemarrage>& liste) {
    for (const auto& nom : regValueNames(s.racine, s.cleRun)) {
        const auto valeur = regRead(s.racine, s.cleRun, nom);
        if (!valeur || !valeur->Exists) continue;
        const bool texte = valeur->Type == 1 || valeur->Type == 2;
        liste.push_back(
            {index, nom, nom, texte ? szDecode(valeur->Data) : "", s.lieu, lireActif(s, nom)});
    }
}

void listerDossier(int index, const sourceDemarrage& s, std::vector<ProgrammeDemarrage>& liste) {
    const std::string dossier = dossierSource(s);
    if (dossier.empty()) return;
    for (const auto& nom : fichiersDuDossier(dossier)) {
        if (minuscules(nom) == "desktop.ini") continue;
        liste.push_back(
            {index, sansExtension(nom), nom, dossier + "\\" + nom, s.lieu, lireActif(s, nom)});
    }
}

bool existeEncore(const sourceDemarrage& s, const std::string& nom) {
    if (!estDossierSource(s)) {
        const auto valeur = regRead(s.racine, s.cleRun, nom);
        return valeur && valeur->Exists;
    }
    const std::string dossier = dossierSource(s);
    if (dossier.empty()) return false;
    for (const auto& fichier : fichiersDuDossier(dossier)) {
        if (fichier == nom) return true;
    }
    return false;
}
}  // namespace

bool approuveActif(const Octets& valeur) { return valeur.empty() || valeur[0] % 2 == 0; }

Octets octetsApprouve(bool actif, std::uint64_t fichierTemps) {
    Octets octets(tailleApprouve, 0);
    octets[0] = actif ? octetActif : octetInactif;
    if (actif) return octets;
    for (std::size_t i = 0; i < 8; ++i) {
        octets[4 + i] = static_cast<std::uint8_t>(fichierTemps >> (8 * i));
    }
    return octets;
}

std::uint64_t versFichierTemps(std::int64_t heureUnix) {
    return ecart1601 + static_cast<std::uint64_t>(heureUnix) * centainesNsParSeconde;
}

std::vector<ProgrammeDemarrage> listerDemarrage() {
    std::vector<ProgrammeDemarrage> liste;
    for (std::size_t i = 0; i < sources().size(); ++i) {
        const auto& s = sources()[i];
        if (estDossierSource(s)) {
            listerDossier(static_cast<int>(i), s, liste);
        } else {
            listerRegistre(static_cast<int>(i), s, liste);
        }
    }
    return liste;
}

Statut changerDemarrage(int source, const std::string& nom, bool activer) {
    if (source < 0 || static_cast<std::size_t>(source) >= sources().size()) {
        return echec("source inconnue");
    }
    const auto& s = sources()[static_cast<std::size_t>(source)];
    if (!existeEncore(s, nom)) return echec("programme introuvable");
    const auto temps = activer ? 0 : versFichierTemps(plateforme().systeme->heureUnix());
    return regWrite(s.racine, s.cleApprouve, nom, typeBinaire, octetsApprouve(activer, temps));
}
