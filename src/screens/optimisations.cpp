#include "screens/optimisations.h"

#include "core/texte.h"
#include "interface/cache_defilement.h"
#include "interface/champs.h"
#include "interface/controles.h"
#include "interface/langue.h"
#include "interface/onglets.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"
#include "programme/actions.h"
#include "programme/navigation_analyse.h"
#include "screens/carte_memoire.h"
#include "screens/carte_partie.h"
#include "screens/carte_reseau.h"
#include "settings/reglages.h"

#include <algorithm>
#include <array>
#include <vector>

etatOptimisations optimisations;

namespace {
constexpr int ongletReseau = 2;
constexpr int ongletPerformances = 3;

struct onglet {
    const char* libelle;
    std::vector<std::string> categories;
};

const std::array<onglet, 4>& onglets() {
    static const std::array<onglet, 4> liste = {{
        {"CONFIDENTIALITÉ", {"arriereplan"}},
        {"CONFORT", {"visuel", "entrees", "son"}},
        {"RÉSEAU", {"reseau"}},
        {"PERFORMANCES", {"perf", "jeux", "nvidia", "expert", "services"}},
    }};
    return liste;
}

struct filtre {
    const char* id;
    const char* libelle;
};
constexpr std::array<filtre, 4> filtres = {{
    {"", "Toutes"},
    {"recommandees", "Recommandées"},
    {"actives", "Actives"},
    {"inactives", "Pas actives"},
}};

constexpr float largeurCarte = (1172.0F - 2 * 20) / 3;
constexpr float hauteurMinimale = 150;

bool filtreGarde(const InfoReglage& info) {
    const std::string& f = optimisations.filtre;
    if (f == "recommandees") return info.Recommande && !(info.Actif && !info.Annulable);
    if (f == "actives") return info.Actif;
    if (f == "inactives") return !info.Actif;
    return true;
}

void dessinerOnglets(dessin& d, bool recherche) {
    static const styleOnglets style{"onglet:", "onglet:", 0xA78BFA, 0x8B5CF6};
    std::vector<std::string> libelles;
    for (const auto& o : onglets()) libelles.emplace_back(o.libelle);
    barreOnglets(d, libelles, recherche ? -1 : optimisations.onglet, style, choisirOnglet);
}

void boutonFiltre(dessin& d) {
    const bool filtre = !optimisations.filtre.empty();
    const float h = zoneClic(
        "optFiltre",
        [] {
            optimisations.menuFiltre = !optimisations.menuFiltre;
            redessiner();
        },
        1244, 56, 44, 44);
    const float fond = 10 * h + (filtre || optimisations.menuFiltre ? 14 : 0);
    d.arrondi(alpha(0xFFFFFF, fond), 1244, 56, 44, 44, 11);
    d.icone(0xE71C, filtre ? 0xFFA78BFA : 0xFFF4F2FA, 1244, 56, 44, 44, 18);
}

void loupe(dessin& d, float x, float alphaRepos) {
    const float h = zoneClic("optLoupe", ouvrirRecherche, x, 56, 44, 44);
    d.arrondi(alpha(0xFFFFFF, alphaRepos + (alphaRepos > 0 ? 14 : 10) * h), x, 56, 44, 44, 11);
    d.icone(0xE721, 0xFFF4F2FA, x, 56, 44, 44, 18);
}

void recherche(dessin& d) {
    if (!optimisations.recherche) {
        loupe(d, 1192, 10);
        return;
    }
    d.arrondi(0xFF201B2C, 906, 56, 330, 44, 11);
    d.contour(0xAAA78BFA, 906.5F, 56.5F, 329, 43, 11, 1);
    placerChamp(champsUI.recherche, 922, 66, 298, 24);
    loupe(d, 854, 0);
}

void menuFiltres(dessin& d) {
    zoneClic(
        "optFiltreFond",
        [] {
            optimisations.menuFiltre = false;
            redessiner();
        },
        0, 0, 1320, 840);
    const float hauteur = 16 + 44 * static_cast<float>(filtres.size());
    d.arrondi(0xFF201B2C, 1068, 108, 220, hauteur, 14);
    d.contour(0x22FFFFFF, 1068.5F, 108.5F, 219, hauteur - 1, 14, 1);
    for (std::size_t i = 0; i < filtres.size(); ++i) {
        const float y = 116 + 44 * static_cast<float>(i);
        const std::string id = filtres[i].id;
        const float h = zoneClic(
            "optF:" + id,
            [id] {
                optimisations.filtre = id;
                optimisations.menuFiltre = false;
                ui.defilCible[numeroPage::optimisations] = 0;
                redessiner();
            },
            1074, y, 208, 44);
        d.arrondi(alpha(0xFFFFFF, 12 * h), 1074, y, 208, 44, 10);
        const bool courant = optimisations.filtre == id;
        d.texte(filtres[i].libelle, 1, courant ? 0xFFF4F2FA : 0xFFB9B4D6, 0, 1088, y, 150, 44, 14);
        if (courant) d.icone(0xE73E, 0xFFA78BFA, 1244, y, 30, 44, 13);
    }
}

// Rows of three cards, each row as tall as its tallest card.
float grille(dessin& d, const std::vector<int>& listes, float y) {
    for (std::size_t debut = 0; debut < listes.size(); debut += 3) {
        const std::size_t fin = std::min(debut + 3, listes.size());
        float hauteur = hauteurMinimale;
        for (std::size_t k = debut; k < fin; ++k) {
            const auto& info = infosAffichees[static_cast<std::size_t>(listes[k])];
            hauteur = std::max(hauteur, hauteurCarteOptim(d, largeurCarte, info));
        }
        for (std::size_t k = debut; k < fin; ++k) {
            const float x = 116 + (largeurCarte + 20) * static_cast<float>(k - debut);
            const int i = listes[k];
            carteOptim(d, i, x, y, largeurCarte, hauteur,
                       infosAffichees[static_cast<std::size_t>(i)]);
        }
        y += hauteur + 20;
    }
    return y;
}

float contenu(dessin& d, float y) {
    const std::string cherche = texteRecherche();
    std::vector<int> listes;
    for (std::size_t i = 0; i < infosAffichees.size(); ++i) {
        if (garderOptim(cherche, infosAffichees[i])) listes.push_back(static_cast<int>(i));
    }
    if (!infosChargees || listes.empty()) {
        d.texte(infosChargees ? "Aucune optimisation trouvée." : "Chargement…", 1, 0xFF6E6886, 1,
                116, y + 20, 1172, 30, 14);
        return y + 50;
    }
    return grille(d, listes, y);
}
}  // namespace

void pageOptimisations(dessin& d) {
    dessinerOnglets(d, !texteRecherche().empty());
    boutonFiltre(d);
    recherche(d);
    const bool toutVoir = texteRecherche().empty() && optimisations.filtre.empty();
    float y = debutDefilement(d);
    if (optimisations.onglet == ongletPerformances && toutVoir) {
        y = carteMemoire(d, 116, carteModePartie(d, 116, y, 1172), 1172);
    }
    float fin = contenu(d, y);
    if (optimisations.onglet == ongletReseau && toutVoir) {
        fin = carteOutilsReseau(d, 116, fin + 6, 1172);
    }
    finDefilement(d, fin);
    if (optimisations.menuFiltre) menuFiltres(d);
}

void ouvrirOngletPartie() {
    allerPage(numeroPage::optimisations);
    choisirOnglet(ongletPerformances);
}

void choisirOnglet(int onglet) {
    optimisations.onglet = onglet;
    remonterPage(numeroPage::optimisations);
    redessiner();
}

void ouvrirRecherche() {
    if (optimisations.recherche) {
        fermerRecherche();
        return;
    }
    optimisations.recherche = true;
    optimisations.menuFiltre = false;
    redessiner();
    plateforme().fenetre->focaliserChamp(champsUI.recherche);
}

void fermerRecherche() {
    optimisations.recherche = false;
    auto& f = *plateforme().fenetre;
    f.ecrireChamp(champsUI.recherche, "");
    f.prendreFocus();
    redessiner();
}

std::string texteRecherche() {
    if (!optimisations.recherche) return {};
    return minusculesLatines(rogner(plateforme().fenetre->texteChamp(champsUI.recherche)));
}

bool garderOptim(const std::string& recherche, const InfoReglage& info) {
    if (recherche.empty()) {
        const auto& categories =
            onglets()[static_cast<std::size_t>(optimisations.onglet)].categories;
        if (std::find(categories.begin(), categories.end(), info.Categorie) == categories.end()) {
            return false;
        }
    } else if (minusculesLatines(tr(info.Nom)).find(recherche) == std::string::npos &&
               minusculesLatines(tr(info.Description)).find(recherche) == std::string::npos) {
        return false;
    }
    return filtreGarde(info);
}

float hauteurCarteOptim(dessin& d, float largeur, const InfoReglage& info) {
    const float titre = d.mesure(info.Nom, 2, true, largeur - 48 - 58, 17).h;
    return titre + 24 + 16 + d.mesure(info.Description, 0, true, largeur - 48, 13).h + 24;
}

void carteOptim(dessin& d, int index, float x, float y, float largeur, float hauteur,
                const InfoReglage& info) {
    if (horsVue(y, hauteur)) return;
    const float h = zoneClic(
        "reglage:" + info.ID, [index] { basculerReglage(index); }, x, y, largeur, hauteur);
    d.arrondi(melange(0xFF16121F, 0xFF1E1929, h), x, y, largeur, hauteur, 16);
    d.contour(melange(0x10FFFFFF, 0x668B5CF6, h), x + 0.5F, y + 0.5F, largeur - 1, hauteur - 1, 16,
              1);
    const float titre = d.mesure(info.Nom, 2, true, largeur - 48 - 58, 17).h;
    d.texteMulti(info.Nom, 2, 0xFFF4F2FA, 0, x + 24, y + 21, largeur - 48 - 58, titre + 6, 17);
    interrupteur(d, info.ID, info.Actif, info.Actif && !info.Annulable, x + largeur - 24 - 44,
                 y + 24);
    const float description = d.mesure(info.Description, 0, true, largeur - 48, 13).h;
    d.texteMulti(info.Description, 0, 0xFFB9B4D6, 0, x + 24, y + 24 + titre + 16, largeur - 48,
                 description + 4, 13);
}
