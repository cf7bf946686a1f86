#include "screens/diagnostic.h"

#include "core/texte.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/onglets.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "interface/unites.h"
#include "plateforme/plateforme.h"
#include "programme/analyse.h"
#include "programme/bench.h"
#include "screens/carte_bench.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

etatDiagnostic diagnostic;

namespace {
constexpr int ongletBenchDiag = 3;

struct presentationDiag {
    const char* onglet;
    const char* titre;
    const char* description;
    const char* duree;
    const char* contenu;
    char32_t icone;
};
constexpr std::array<presentationDiag, nombreAnalyses> presentationsDiag = {{
    {"ANALYSE RAPIDE", "Analyse rapide",
     "Les réglages qui brident tes FPS tout de suite : écrans, mémoire, alimentation, mode jeu, "
     "charge actuelle.",
     "≈ 10 s", "Écrans · RAM · Alimentation · Mode Jeu · Planification GPU · Charge · Démarrage",
     0xE945},
    {"ANALYSE COMPLÈTE", "Analyse complète",
     "La santé de tout ton PC : disques, pilote graphique, plantages, température, processeur "
     "sous charge et connexion.",
     "≈ 1 min",
     "Toute l'analyse rapide · Santé des disques · Pilote · Écrans bleus · Plantages · "
     "Température GPU · Test sous charge · Ping et Wi-Fi",
     0xE9D9},
    {"SPÉCIAL OPTIMISATION", "Spécial optimisation",
     "Tout ce que Vellumtide peut encore améliorer sur ce PC, avec un bouton pour corriger "
     "chaque point.",
     "≈ 20 s",
     "Optimisations Windows · Mode partie · Tes jeux · XMP / EXPO · Resizable BAR · Overclock",
     0xE7FC},
}};

struct graviteDiag {
    Couleur couleur;
    char32_t icone;
};
// By `Etat`: fine, advice, problem.
constexpr std::array<graviteDiag, 3> gravitesDiag = {{
    {0xFF22D3A0, 0xE73E},
    {0xFFF5A524, 0xE946},
    {0xFFFF5B73, 0xE7BA},
}};
const graviteDiag& graviteDiagDe(int etat) {
    return gravitesDiag[static_cast<std::size_t>(std::clamp(etat, 0, 2))];
}

void ongletsDiag(dessin& d) {
    static const styleOnglets style{"diagOnglet:", "diagOnglet:", 0x8B5CF6, 0x8B5CF6};
    std::vector<std::string> libelles;
    for (const auto& p : presentationsDiag) libelles.emplace_back(p.onglet);
    libelles.emplace_back("TEST DE PERFORMANCE");
    barreOnglets(d, libelles, diagnostic.onglet, style, choisirOngletDiag);
}

std::string jourHeureDiag(std::int64_t heureUnix) {
    const DateLocale t = plateforme().systeme->dateLocale(heureUnix);
    char texte[24];
    std::snprintf(texte, sizeof texte, "%02d/%02d %02d:%02d", t.jour, t.mois, t.heure, t.minute);
    return texte;
}

void enTeteDiag(dessin& d, int genre, float y0) {
    const presentationDiag& p = presentationsDiag[static_cast<std::size_t>(genre)];
    d.arrondiDegrade(0xFF241B3C, 0xFF16121F, 116, y0, 1172, 150, 18);
    d.contour(0x22A78BFA, 116.5F, y0 + 0.5F, 1171, 149, 18, 1);
    d.arrondi(0x308B5CF6, 142, y0 + 26, 64, 64, 18);
    d.icone(p.icone, 0xFFA78BFA, 142, y0 + 26, 64, 64, 26);
    d.texte(p.titre, 2, 0xFFF4F2FA, 0, 226, y0 + 24, 752, 30, 21);
    badge(d, p.duree, 0xFFB9B4D6, 226 + d.mesure(p.titre, 2, false, 4000, 21).w + 12, y0 + 30);
    d.texteMulti(p.description, 0, 0xFFB9B4D6, 0, 226, y0 + 58, 752, 40, 13);
    d.texteMulti(p.contenu, 1, 0xFF6E6886, 0, 226, y0 + 100, 752, 40, 11.5F);

    if (analyses.enCours == genre) {
        ui.animEnCours = true;
        d.texte(tr("Test en cours : ") + tr(analyses.testEnCours), 1, 0xFFF4F2FA, 0, 982, y0 + 46,
                280, 22, 12.5F);
        d.arrondi(0xFF2C2638, 982, y0 + 78, 280, 8, 4);
        const float f =
            borner(anim("diagProg", 0.04F + static_cast<float>(analyses.fraction)), 0, 1);
        d.arrondiDegrade(0xFFA78BFA, 0xFF8B5CF6, 982, y0 + 78, 280 * f, 8, 4);
        return;
    }
    const bool libre = analyses.enCours < 0 && !analyses.performanceEnCours;
    std::function<void()> action;
    if (libre) action = [genre] { lancerAnalyse(genre); };
    bouton(d, "diagLancer",
           analyses.rapports[static_cast<std::size_t>(genre)] ? "RELANCER L'ANALYSE"
                                                              : "LANCER L'ANALYSE",
           0xE768, boutonPrincipal, std::move(action), 1002, y0 + 50, 260, 50);
}

void carteNoteDiag(dessin& d, const rapportAnalyse& rapport, float t) {
    const int note = noteRapport(rapport);
    carteSurvol(d, 116, t, 300, 120, 18, 0);
    const float n = anim("diagNote", static_cast<float>(note));
    d.arc(0xFF2C2638, 182, t + 60, 38, 0, 360, 7);
    const Couleur c = note >= 88 ? 0xFF22D3A0 : note >= 60 ? 0xFFF5A524 : 0xFFFF5B73;
    d.arc(c, 182, t + 60, 38, -90, 360 * n / 100, 7);
    d.texte(std::to_string(static_cast<int>(n + 0.5F)), 2, 0xFFF4F2FA, 1, 144, t + 44, 76, 32, 22);
    d.texte("NOTE DU PC", 2, 0xFF6E6886, 0, 238, t + 34, 170, 20, 11);
    d.texte(jourHeureDiag(rapport.date), 1, 0xFFF4F2FA, 0, 238, t + 54, 170, 22, 14);
    const auto longueur = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(rapport.duree));
    d.texte(formater(tr("%d tests en %s"), {rapport.verifs.size(), duree(longueur)}), 0, 0xFFB9B4D6,
            0, 238, t + 76, 170, 20, 12);
}

void cartesComptesDiag(dessin& d, const rapportAnalyse& rapport, float t) {
    std::array<int, 3> comptes{};  // by `Etat`
    for (const auto& v : rapport.verifs)
        ++comptes[static_cast<std::size_t>(std::clamp(v.Etat, 0, 2))];
    constexpr std::array<const char*, 3> libelles = {"problèmes", "conseils", "points OK"};
    for (int k = 0; k < 3; ++k) {
        const int etat = 2 - k;
        const graviteDiag& g = graviteDiagDe(etat);
        const float x = 432 + 290.67F * static_cast<float>(k);
        carteSurvol(d, x, t, 274.67F, 120, 18, 0);
        d.arrondi(alpha(g.couleur, 0x22), x + 22, t + 34, 52, 52, 14);
        d.icone(g.icone, g.couleur, x + 22, t + 34, 52, 52, 20);
        d.texte(std::to_string(comptes[static_cast<std::size_t>(etat)]), 2, 0xFFF4F2FA, 0, x + 90,
                t + 30, 100, 40, 30);
        d.texte(libelles[static_cast<std::size_t>(k)], 0, 0xFFB9B4D6, 0, x + 90, t + 68, 174.67F,
                22, 13);
    }
}

// Answers the bottom of the list.
float constatsDiag(dessin& d, const rapportAnalyse& rapport, float y) {
    std::vector<std::string> categories;
    for (const auto& v : rapport.verifs) {
        if (std::find(categories.begin(), categories.end(), v.Categorie) == categories.end()) {
            categories.push_back(v.Categorie);
        }
    }
    int numero = 0;
    for (const auto& categorie : categories) {
        d.texte(majuscules(tr(categorie.empty() ? "Divers" : categorie)), 2, 0xFF6E6886, 0, 115, y,
                400, 22, 12);
        y += 32;
        for (const auto& v : rapport.verifs) {
            if (v.Categorie != categorie) continue;
            ligneVerif(d, ++numero, 116, y, 1172, v);
            y += 84;
        }
        y += 12;
    }
    return y;
}
}  // namespace

void choisirOngletDiag(int onglet) {
    diagnostic.onglet = onglet;
    ui.defilCible[numeroPage::diagnostic] = 0;
    redessiner();
}

void ligneVerif(dessin& d, int numero, float x, float y, float w, const Verif& verif) {
    const graviteDiag& g = graviteDiagDe(verif.Etat);
    carteSurvol(d, x, y, w, 74, 14, 0);
    d.arrondi(g.couleur, x, y + 14, 3, 46, 1.5F);
    d.arrondi(alpha(g.couleur, 0x22), x + 20, y + 17, 40, 40, 11);
    d.icone(g.icone, g.couleur, x + 20, y + 17, 40, 40, 16);
    const bool avecBouton = !verif.Bouton.empty();
    const float l = avecBouton ? w - 300 : w - 100;
    d.texte(verif.Titre, 1, 0xFFF4F2FA, 0, x + 76, y + 13, l, 24, 15);
    d.texte(verif.Detail, 0, 0xFFB9B4D6, 0, x + 76, y + 40, l, 22, 12.5F);
    if (!avecBouton) return;
    const float b = std::max(140.0F, 40 + d.mesure(verif.Bouton, 2, false, 4000, 14).w);
    bouton(d, "verif" + std::to_string(numero), verif.Bouton, 0,
           verif.Etat == 2 ? boutonPrincipal : boutonSecondaire, verif.Action, x + w - b - 22,
           y + 18, b, 38);
}

void pageDiagnostic(dessin& d) {
    ongletsDiag(d);
    const float y0 = debutDefilement(d);
    const int genre = diagnostic.onglet;
    if (genre == ongletBenchDiag) {
        finDefilement(d, carteBench(d, 116, y0, 1172));
        return;
    }
    enTeteDiag(d, genre, y0);
    float t = y0 + 168;
    const auto& rapport = analyses.rapports[static_cast<std::size_t>(genre)];
    if (!rapport) {
        if (analyses.enCours != genre) {
            d.texte("Lance l'analyse pour voir ce qui bride ton PC.", 1, 0xFF6E6886, 1, 116, t + 30,
                    1172, 30, 14);
        }
        finDefilement(d, t + 80);
        return;
    }
    carteNoteDiag(d, *rapport, t);
    cartesComptesDiag(d, *rapport, t);
    finDefilement(d, constatsDiag(d, *rapport, t + 144));
}
