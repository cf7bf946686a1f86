#include "tools/dossiers_nettoyage.h"

#include "core/texte.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <cctype>

namespace {
bool separateur(char c) { return c == '\\' || c == '/'; }

bool absolu(const std::string& chemin) {
    const bool lecteur = chemin.size() >= 3 &&
                         std::isalpha(static_cast<unsigned char>(chemin[0])) != 0 &&
                         chemin[1] == ':' && separateur(chemin[2]);
    return lecteur || (chemin.size() >= 2 && separateur(chemin[0]) && separateur(chemin[1]));
}

// One "\\" between names, but the leading pair of a network path.
std::string separateursSimples(const std::string& chemin) {
    std::string resultat;
    for (std::size_t i = 0; i < chemin.size(); ++i) {
        const char c = separateur(chemin[i]) ? '\\' : chemin[i];
        if (c == '\\' && i > 1 && resultat.back() == '\\') continue;
        resultat += c;
    }
    return resultat;
}

std::string dernierNom(const std::string& chemin) {
    const auto position = chemin.find_last_of("\\/");
    return position == std::string::npos ? chemin : chemin.substr(position + 1);
}

// A profile reached through a link would lead the walk outside the browser's folder.
std::vector<std::string> sousDossiersReels(const std::string& dossier) {
    std::vector<std::string> trouves;
    auto entrees = plateforme().fichiers->lister(dossier);
    if (!entrees) return trouves;
    for (const auto& entree : *entrees) {
        if (entree.dossier && !entree.lien) trouves.push_back(dossier + "\\" + entree.nom);
    }
    std::sort(trouves.begin(), trouves.end());
    return trouves;
}

void cachesChromium(const std::string& donnees, std::vector<std::string>& dossiers) {
    auto candidats = sousDossiersReels(donnees);
    candidats.push_back(donnees);
    for (const auto& candidat : candidats) {
        for (const char* cache : {"Cache\\Cache_Data", "Code Cache", "GPUCache"}) {
            const std::string chemin = candidat + "\\" + cache;
            if (dossierExiste(chemin)) dossiers.push_back(chemin);
        }
    }
}
}  // namespace

bool dossierExiste(const std::string& chemin) {
    const auto entree = plateforme().fichiers->decrire(chemin);
    return entree && entree->dossier;
}

namespace {
std::string cleDossier(const std::string& chemin) {
    std::string cle = minusculesLatines(chemin);
    while (!cle.empty() && cle.back() == '\\') cle.pop_back();
    return cle;
}

bool dansUnAutre(const std::string& cle, const std::vector<std::string>& cles) {
    return std::any_of(cles.begin(), cles.end(), [&](const std::string& autre) {
        return cle.size() > autre.size() + 1 && cle.starts_with(autre) && cle[autre.size()] == '\\';
    });
}
}  // namespace

std::vector<std::string> dossiersUniques(const std::vector<std::string>& chemins) {
    std::vector<std::string> uniques;
    std::vector<std::string> cles;
    for (const auto& chemin : chemins) {
        if (chemin.size() <= 3 || !absolu(chemin)) continue;
        const std::string cle = cleDossier(chemin);
        if (std::find(cles.begin(), cles.end(), cle) != cles.end()) continue;
        uniques.push_back(chemin);
        cles.push_back(cle);
    }
    // A folder inside another one of the list would be walked, counted and emptied twice.
    std::vector<std::string> gardes;
    for (std::size_t i = 0; i < uniques.size(); ++i) {
        if (!dansUnAutre(cles[i], cles)) gardes.push_back(uniques[i]);
    }
    return gardes;
}

std::vector<std::string> dossiersNormalises(const std::vector<std::string>& chemins) {
    std::vector<std::string> normalises;
    for (const auto& chemin : chemins) {
        normalises.push_back(plateforme().fichiers->cheminLong(separateursSimples(chemin)));
    }
    return normalises;
}

std::optional<std::string> dossierTemporaireAccepte() {
    const auto temp = plateforme().systeme->dossierTemporaire();
    if (!temp || !absolu(*temp)) return std::nullopt;
    std::string chemin = plateforme().fichiers->cheminLong(separateursSimples(*temp));
    const std::string nom = minuscules(dernierNom(chemin));
    if (nom != "temp" && nom != "tmp") return std::nullopt;
    return chemin;
}

std::vector<std::string> dossiersNavigateurs() {
    const std::string local = plateforme().systeme->variable("LOCALAPPDATA");
    const std::string itinerant = plateforme().systeme->variable("APPDATA");
    std::vector<std::string> dossiers;
    for (const auto& profils :
         {local + "\\Google\\Chrome\\User Data", local + "\\Microsoft\\Edge\\User Data",
          local + "\\BraveSoftware\\Brave-Browser\\User Data",
          itinerant + "\\Opera Software\\Opera GX Stable"}) {
        cachesChromium(profils, dossiers);
    }
    for (const auto& profil : sousDossiersReels(local + "\\Mozilla\\Firefox\\Profiles")) {
        if (dossierExiste(profil + "\\cache2")) dossiers.push_back(profil + "\\cache2");
    }
    return dossiers;
}
