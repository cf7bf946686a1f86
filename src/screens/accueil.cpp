#include "screens/accueil.h"

#include "core/texte.h"
#include "core/win32.h"
#include "diagnostics/infos_pc.h"
#include "diagnostics/systeme.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/menu.h"
#include "interface/pages.h"
#include "interface/palette.h"
#include "interface/region_vive.h"
#include "interface/ui.h"
#include "interface/unites.h"
#include "interface/utilisateur.h"
#include "plateforme/plateforme.h"
#include "programme/actions.h"
#include "programme/adresse_web.h"
#include "programme/jeux.h"
#include "programme/restauration.h"
#include "programme/verifications.h"
#include "settings/reglages.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {
using palette::accent;
using palette::ambre;
using palette::blanc;
using palette::pale;
using palette::terne;
using palette::vert;

struct etatPC {
    const char* phrase;
    const char* badge;
    Couleur couleur;
};
etatPC etatPCDe(float score) {
    if (!infosChargees) return {"Analyse de ton PC…", "Analyse…", pale};
    if (score >= 85) return {"Ton PC est optimisé pour le jeu.", "PC optimisé", vert};
    if (score >= 50) return {"Ton PC est presque optimisé.", "Presque optimisé", accent};
    return {"Ton PC peut encore gagner des FPS.", "Optimisation conseillée", ambre};
}

std::string entierPourcent(float v) { return formater("%d%%", {static_cast<int>(v + 0.5F)}); }

void salutation(dessin& d, float score) {
    d.arrondiDegrade(0xFF2A1E4A, 0xFF16121F, 116, 46, 1172, 150, 20);
    d.contour(0x26A78BFA, 116.5F, 46.5F, 1171, 149, 20, 1);
    d.ligneSegments({{"Bonjour ", 2, blanc},
                     {majuscules(libelleUtilisateur()), 2, accent, true},
                     {" !", 2, blanc}},
                    0, 148, 76, 44, 30);
    d.texte(etatPCDe(score).phrase, 0, pale, 0, 148, 124, 752, 24, 15);
    if (infosChargees && score < 85) {
        bouton(d, "accOptimiser", "OPTIMISER MON PC", 0xE945, boutonPrincipal, optimiserMaintenant,
               148, 148, 220, 38);
    }
    const float a = anim("score", score);
    d.arc(0xFF2C2638, 1178, 121, 54, -90, 360, 9);
    d.arcDegrade(accent, 0xFF8B5CF6, 1178, 121, 54, -90, 360 * a / 100, 9);
    d.texte(entierPourcent(a), 2, blanc, 1, 1118, 97, 120, 34, 26);
    d.texte("SCORE", 2, terne, 1, 1118, 129, 120, 18, 10.5F);
}

struct compteurAcc {
    char32_t icone;
    std::string val;
    std::string nom;
    const char* bouton;
    int page;
    Couleur c;
};

std::string nombreOuTiret(bool connu, long n) { return connu ? std::to_string(n) : "—"; }

std::array<compteurAcc, 3> compteursAcc() {
    const long actives = std::count_if(infosAffichees.begin(), infosAffichees.end(),
                                       [](const InfoReglage& i) { return i.Actif && i.Annulable; });
    long aCorriger = 0;
    if (infosDiag.Fait) {
        const auto verifs = verifications();
        aCorriger =
            std::count_if(verifs.begin(), verifs.end(), [](const Verif& v) { return v.Etat != 0; });
    }
    const long boostes =
        std::count_if(jeuxAffiches.etats.begin(), jeuxAffiches.etats.end(), [](const EtatJeu& e) {
            return std::any_of(e.actif.begin(), e.actif.end(), [](bool b) { return b; });
        });
    return {{
        {0xE945, std::to_string(actives), "Optimisations actives", "OPTIMISATIONS",
         numeroPage::optimisations, accent},
        {0xE9D9, nombreOuTiret(infosDiag.Fait, aCorriger),
         infosDiag.Fait ? "Points à corriger" : "Diagnostic à faire", "DIAGNOSTIC",
         numeroPage::diagnostic, ambre},
        {0xE7FC, nombreOuTiret(jeuxAffiches.charge, boostes), "Jeux boostés", "JEUX",
         numeroPage::jeux, vert},
    }};
}

void compteur(dessin& d, const compteurAcc& c, float x) {
    const int page = c.page;
    const float h = zoneClic(
        std::string("accCompteur") + c.bouton, [page] { allerPage(page); }, x, 212, 380, 112);
    carteSurvol(d, x, 212, 380, 112, 18, h);
    d.arrondi(alpha(c.c, 0x22), x + 22, 236, 64, 64, 18);
    d.icone(c.icone, c.c, x + 22, 236, 64, 64, 24);
    d.texte(c.val, 2, blanc, 0, x + 104, 232, 250, 44, 32);
    d.texte(c.nom, 1, pale, 0, x + 104, 274, 250, 22, 13.5F);
    const std::string lien = std::string(c.bouton) + "  →";
    const float avance = d.avance(lien, 2, 11.5F);
    d.texte(lien, 2, melange(terne, accent, h), 0, x + 380 - 28 - avance, 292, avance + 12, 20,
            11.5F);
}

struct jaugeAcc {
    const char* libelle;
    const std::vector<float>* historique;
    std::string legende;
    Couleur c1;
    Couleur c2;
};

std::string legendeMemoire() {
    return formater(tr("%s / %s"), {taille(mesures.memoireTotale - mesures.memoireDisponible),
                                    taille(mesures.memoireTotale)});
}

// The last sample, -1 for none: a history that empties shows "—" even after a 0 %.
double derniereValeur(const std::vector<float>* historique) {
    return historique->empty() ? -1.0 : historique->back();
}

jaugeAcc jaugeDe(int k) {
    switch (k) {
        case 0:
            return {"PROCESSEUR", &mesures.histCPU, infosPC.CPU, accent, 0xFF8B5CF6};
        case 1:
            return {"MÉMOIRE", &mesures.histRAM, legendeMemoire(), 0xFF4ADE80, vert};
        default:
            return {"CARTE GRAPHIQUE", &mesures.histGPU,
                    mesures.histGPU.empty() ? "Charge lisible avec une carte NVIDIA" : infosPC.GPU,
                    0xFFFBBF24, ambre};
    }
}

// Drawn alone, each piece of a gauge covers its own box with the card's flat fill.
constexpr Rect boiteCadran(float centre) { return {centre - 80, 408, 160, 148}; }
constexpr Rect boiteLegende(float x) { return {x + 4, 566, 251.33F, 28}; }

void couvrir(dessin& d, Rect r) { d.remplir(fondCarte(0), r.x, r.y, r.w, r.h); }

void cadran(dessin& d, const jaugeAcc& j, float centre) {
    couvrir(d, boiteCadran(centre));
    const auto* historique = j.historique;
    const bool vide = historique->empty();
    const auto dernier =
        static_cast<float>(vivant([historique] { return derniereValeur(historique); }));
    // Eased to the same share of its 0-100 range as `anim` eases a 0-1 value.
    const float v = animV(std::string("jauge:") + j.libelle, std::max(dernier, 0.0F), 16, 0.3F);
    d.arc(0xFF2C2638, centre, 490, 70, 135, 270, 12);
    if (!vide) d.arcDegrade(j.c1, j.c2, centre, 490, 70, 135, 270 * borner(v, 0, 100) / 100, 12);
    d.texte(vide ? "—" : entierPourcent(v), 2, blanc, 1, centre - 70, 464, 140, 44, 30);
    d.texte(j.libelle, 2, terne, 1, centre - 70, 506, 140, 18, 10.5F);
}

// The memory's caption follows the available memory; the graphics card's says why it has no
// figure while it has none.
void legende(dessin& d, int k, float x) {
    couvrir(d, boiteLegende(x));
    if (k == 1) vivant([] { return static_cast<double>(mesures.memoireDisponible); });
    if (k == 2) vivant([] { return mesures.histGPU.empty() ? 1.0 : 0.0; });
    d.texteAjuste(jaugeDe(k).legende, 1, pale, 1, x + 8, 570, 243.33F, 20, 11.5F);
}

// The gauges ease at every frame and follow the tick: their dials and captions are then
// drawn alone, and only those whose figures move.
void utilisation(dessin& d) {
    carteSurvol(d, 116, 340, 826, 300, 18, 0);
    d.texte("UTILISATION SYSTÈME", 2, blanc, 0, 140, 360, 300, 22, 13);
    for (int k = 0; k < 3; ++k) {
        const float x = 140 + 259.33F * static_cast<float>(k);
        const float centre = x + 129.67F;
        regionVive(d, boiteCadran(centre),
                   [k, centre](dessin& dj) { cadran(dj, jaugeDe(k), centre); });
        regionVive(d, boiteLegende(x), [k, x](dessin& dj) { legende(dj, k, x); });
    }
}

void etatDuPC(dessin& d, float score) {
    carteSurvol(d, 958, 340, 330, 300, 18, 0);
    d.texte("ÉTAT DU PC", 2, blanc, 0, 982, 360, 282, 22, 13);
    const etatPC etat = etatPCDe(score);
    const std::string texteBadge = majuscules(tr(etat.badge));
    const float largeur = 16 + d.mesure(texteBadge, 1, false, 4000, 11).w;
    badge(d, texteBadge, etat.couleur, 1264 - largeur, 361);
    dessinerPC(d, 1123, 392);
    const std::array<std::pair<char32_t, std::string>, 3> faits = {{
        {0xE950, infosPC.CPU},
        {0xE7F4, infosPC.GPU},
        {0xE964, infosPC.RAMTotal == 0 ? std::string()
                                       : formater(tr("%s de RAM"), {taille(infosPC.RAMTotal)})},
    }};
    float y = 520;
    for (const auto& [icone, texte] : faits) {
        if (texte.empty()) continue;
        d.icone(icone, terne, 982, y, 20, 28, 13);
        d.texteAjuste(texte, 1, pale, 0, 1010, y, 254, 28, 12.5F);
        y += 34;
    }
}

struct tuileAcc {
    char32_t icone;
    const char* libelle;
    std::function<void()> action;
};

void tuiles(dessin& d) {
    const std::array<tuileAcc, 5> liste = {{
        {0xE9D9, "Diagnostic", [] { allerPage(numeroPage::diagnostic); }},
        {0xE8BD, "Discord", [] { ouvrir(adresseCommunaute(), ""); }},
        {0xE777, "Restauration", creerRestauration},
        {0xE74D, "Nettoyage", [] { allerPage(numeroPage::nettoyage); }},
        {0xE90F, "Outils", [] { allerPage(numeroPage::outils); }},
    }};
    for (std::size_t m = 0; m < liste.size(); ++m) {
        const tuileAcc& t = liste[m];
        const float x = 116 + 237.6F * static_cast<float>(m);
        const float h = zoneClic(std::string("acc:") + t.libelle, t.action, x, 656, 221.6F, 84);
        carteSurvol(d, x, 656, 221.6F, 84, 18, h);
        d.arrondi(alpha(0x8B5CF6, static_cast<float>(static_cast<int>(34 + 32 * h))), x + 20, 674,
                  48, 48, 14);
        d.icone(t.icone, accent, x + 20, 674, 48, 48, 19);
        d.texte(t.libelle, 2, blanc, 0, x + 82, 656, 125.6F, 84, 15);
    }
}
}  // namespace

void dessinerPC(dessin& d, float x, float y) {
    d.cercle(0x108B5CF6, x, y + 54, 60);
    d.arrondi(0xFF2A2338, x - 82, y + 6, 124, 80, 8);
    d.contourDegradeV(0x90A78BFA, 0x406D28D9, x - 82, y + 6, 124, 80, 8, 1.2F);
    d.arrondiDegradeV(0xFF2B1A55, 0xFF110D1A, x - 76, y + 12, 112, 64, 4);
    if (auto* f = plateforme().fenetre.get()) d.image(f->logo(), x - 45, y + 19, 50, 50);
    d.remplir(0xFF2A2338, x - 26, y + 86, 12, 10);
    d.arrondi(0xFF2A2338, x - 44, y + 95, 48, 6, 3);
    d.arrondiDegradeV(0xFF2A2338, 0xFF1C1726, x + 52, y + 14, 30, 81, 6);
    d.contour(0x40A78BFA, x + 52, y + 14, 30, 81, 6, 1);
    d.arrondiDegradeV(accent, 0xFF6D28D9, x + 57, y + 23, 3, 46, 1.5F);
    d.arc(0x80A78BFA, x + 70, y + 36, 6, 0, 360, 1.5F);
    d.arc(0x80A78BFA, x + 70, y + 56, 6, 0, 360, 1.5F);
    d.cercle(accent, x + 67, y + 83, 2);
}

void pageAccueil(dessin& d) {
    chargerJeuxAccueil();
    const float score = scoreOptimisation();
    salutation(d, score);
    const auto compteurs = compteursAcc();
    for (std::size_t j = 0; j < compteurs.size(); ++j) {
        compteur(d, compteurs[j], 116 + 396 * static_cast<float>(j));
    }
    utilisation(d);
    etatDuPC(d, score);
    tuiles(d);
}
