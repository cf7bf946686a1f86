#include "tools/commande_desinstallation.h"

#include "core/chemin_windows.h"
#include "core/texte.h"
#include "core/win32.h"
#include "plateforme/plateforme.h"

#include <boost/regex.hpp>

namespace {
constexpr std::size_t tailleNSISMax = 0x3FFFFFF;

std::string guidDe(const std::string& ligne) {
    static const boost::regex guid(R"(\{[0-9A-Fa-f-]{36}\})");
    boost::smatch trouve;
    return boost::regex_search(ligne, trouve, guid) ? trouve.str() : std::string();
}
}  // namespace

std::string exeDeCommande(std::string_view ligne) {
    const std::string texte = rogner(ligne);
    if (!texte.empty() && texte.front() == '"') {
        const auto fin = texte.find('"', 1);
        if (fin != std::string::npos) return texte.substr(1, fin - 1);
    }
    const auto exe = minuscules(texte).find(".exe");
    if (exe != std::string::npos) return texte.substr(0, exe + 4);
    return texte;
}

bool estNSIS(const std::string& chemin) {
    const auto entree = plateforme().fichiers->decrire(chemin);
    if (!entree || entree->dossier || entree->taille > tailleNSISMax) return false;
    const auto contenu = plateforme().fichiers->lire(chemin);
    return contenu && contenu->size() <= tailleNSISMax &&
           contenu->find("Nullsoft") != std::string::npos;
}

std::string commandeSilencieuse(const appInstallee& app) {
    if (!app.Silencieux.empty()) return app.Silencieux;
    if (minuscules(app.Desinstall).find("msiexec") != std::string::npos) {
        const auto guid = guidDe(app.Desinstall);
        if (!guid.empty()) return "msiexec.exe /x " + guid + " /qn /norestart";
    }
    const auto exe = exeDeCommande(app.Desinstall);
    // NSIS first: its uninstallers are often "uninstall.exe" or "uninst.exe", which the Inno
    // rule would take, and NSIS ignores Inno's switches.
    if (estNSIS(exe)) return app.Desinstall + " /S";
    const auto nom = minuscules(nomFichier(exe));
    if (nom.starts_with("unins") && nom.ends_with(".exe")) {
        return app.Desinstall + " /VERYSILENT /SUPPRESSMSGBOXES /NORESTART";
    }
    return app.Desinstall;
}

bool operateurHorsGuillemets(std::string_view commande) {
    bool cite = false;
    for (char c : commande) {
        if (c == '"') cite = !cite;
        if (!cite && std::string_view("&|<>^\r\n").find(c) != std::string_view::npos) return true;
    }
    return false;
}

namespace {
// A bare name is looked up in the system folders only, by the process service.
bool executableExistant(const std::string& exe) {
    if (!minuscules(exe).ends_with(".exe")) return false;
    if (exe.find_first_of("\\/:") == std::string::npos) return true;
    const auto entree = plateforme().fichiers->decrire(exe);
    return entree && !entree->dossier;
}
}  // namespace

Statut executerDesinstallation(const std::string& commande, Jeton jeton,
                               std::chrono::milliseconds delai) {
    if (operateurHorsGuillemets(commande)) {
        return echec("commande refusée : elle contient un opérateur du shell (& | < > ^)");
    }
    const auto exe = exeDeCommande(commande);
    if (executableExistant(exe)) return executer(exe, rogner(commande), jeton, delai);
    return executer("cmd.exe", ligneExecuter(commande), jeton, delai);
}
