#include "games/editeurs.h"

#include "core/chemin_windows.h"
#include "games/exe_principal.h"
#include "games/liste_dossier.h"
#include "games/tables_jeux.h"
#include "settings/registre.h"

namespace {
std::string sansGuillemets(std::string texte) {
    while (!texte.empty() && texte.front() == '"') texte.erase(texte.begin());
    while (!texte.empty() && texte.back() == '"') texte.pop_back();
    return texte;
}

// The icon names the game itself only when it is a plain executable of the game: an icon
// index (",0") is cut, an uninstaller or tool is passed over.
std::string depuisIcone(const std::string& icone) {
    const auto chemin = cheminPropre(sansGuillemets(icone.substr(0, icone.find(','))));
    if (!chemin || !estAbsolu(*chemin) || extension(*chemin) != ".exe" ||
        exeExclu(nomFichier(*chemin)) || !existe(*chemin)) {
        return {};
    }
    return *chemin;
}

void lireEntrees(const char* racine, const char* cle, std::vector<Jeu>& jeux) {
    for (const auto& sousCle : regSubKeys(racine, cle)) {
        const auto chemin = std::string(cle) + "\\" + sousCle;
        const auto nom = regTexte(racine, chemin, "DisplayName");
        const auto editeur = regTexte(racine, chemin, "Publisher");
        if (nom.empty() || editeur.empty() || !editeurDeJeux(editeur) || nomEditeurExclu(nom)) {
            continue;
        }
        auto exe = depuisIcone(regTexte(racine, chemin, "DisplayIcon"));
        if (exe.empty()) {
            const auto dossier = sansGuillemets(regTexte(racine, chemin, "InstallLocation"));
            if (!dossier.empty()) exe = exePrincipal(dossier);
        }
        if (!exe.empty()) jeux.push_back(Jeu{nom, exe, false, 0});
    }
}
}  // namespace

std::vector<Jeu> jeuxDesEditeurs() {
    std::vector<Jeu> jeux;
    lireEntrees("HKLM", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", jeux);
    lireEntrees("HKLM", "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                jeux);
    lireEntrees("HKCU", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", jeux);
    return jeux;
}
