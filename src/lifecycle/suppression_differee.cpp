#include "lifecycle/suppression_differee.h"

#include "core/chemin_windows.h"
#include "plateforme/plateforme.h"

namespace {
std::string variableFichier(std::size_t i) { return "VELLUMTIDE_SUPPRIMER_" + std::to_string(i); }
constexpr const char* variableDossier = "VELLUMTIDE_SUPPRIMER_DOSSIER";

std::string entreGuillemets(const std::string& texte) { return "\"" + texte + "\""; }
}  // namespace

std::string ligneSuppression(const std::string& systeme, std::size_t nombreFichiers,
                             bool avecDossier) {
    // Four local pings wait about three seconds, long enough for this process to end.
    std::string commande = entreGuillemets(joindre(systeme, "PING.EXE")) + " -n 4 127.0.0.1 >nul";
    for (std::size_t i = 0; i < nombreFichiers; ++i) {
        commande += " & del /f /q " + entreGuillemets("%" + variableFichier(i) + "%");
    }
    if (avecDossier)
        commande +=
            std::string(" & rd ") + entreGuillemets(std::string("%") + variableDossier + "%");
    // /d: the user's AutoRun commands never run; the outer quotes are cmd's own to strip.
    return entreGuillemets(joindre(systeme, "cmd.exe")) + " /d /c " + entreGuillemets(commande);
}

void supprimerApresSortie(const std::vector<std::string>& fichiers, const std::string& dossier) {
    const auto systeme = plateforme().systeme->dossier(DossierConnu::Systeme);
    if (!systeme || systeme->empty()) return;
    auto& installation = *plateforme().installation;
    VariablesEnvironnement variables;
    // Some cmd expands a "%" met inside a value it has just expanded: the short name holds none
    // where the file system keeps short names.
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        variables.emplace_back(variableFichier(i), installation.cheminCourt(fichiers[i]));
    }
    if (!dossier.empty())
        variables.emplace_back(variableDossier, installation.cheminCourt(dossier));
    (void)installation.demarrerCache(joindre(*systeme, "cmd.exe"),
                                     ligneSuppression(*systeme, fichiers.size(), !dossier.empty()),
                                     variables);
}
