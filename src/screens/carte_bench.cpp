#include "screens/carte_bench.h"

#include "core/donnees.h"
#include "diagnostics/bench.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "programme/analyse.h"
#include "programme/bench.h"

#include <array>
#include <cmath>

namespace {
struct metriqueBench {
    const char* nom;
    double ResultatBench::*champ;
    const char* unite;
    const char* format;
    bool plusBasMieux;
};
constexpr std::array<metriqueBench, 4> metriquesBench = {{
    {"LATENCE DU TIMER", &ResultatBench::LatMoy, "ms", "%.2f", true},
    {"PIRE LATENCE (1 %)", &ResultatBench::Lat99, "ms", "%.2f", true},
    {"PROCESSEUR 1 CŒUR", &ResultatBench::Mono, "pts", "%.0f", false},
    {"TOUS LES CŒURS", &ResultatBench::Multi, "pts", "%.0f", false},
}};

std::string virguleBench(std::string texte) {
    if (const auto point = texte.find('.'); point != std::string::npos) texte[point] = ',';
    return texte;
}

void badgeGainBench(dessin& d, double gain, float x, float y) {
    const std::string texte =
        (gain >= 0 ? "+" : "") + virguleBench(formater(tr("%.0f"), {gain})) + " %";
    badge(d, texte, gain >= 0 ? 0xFF22D3A0 : 0xFFFF5B73, x, y);
}

void colonnesBench(dessin& d, const ResultatBench& reference, const ResultatBench& dernier, float e,
                   float y, float w) {
    const float m = (w - 48) / 4;
    const bool deuxTests = !memeTest(reference, dernier);
    for (std::size_t i = 0; i < metriquesBench.size(); ++i) {
        const metriqueBench& mesureBench = metriquesBench[i];
        const float o = e + static_cast<float>(i) * m;
        d.texte(mesureBench.nom, 2, 0xFF6E6886, 0, o, y + 78, m - 10, 18, 10.5F);
        const std::string valeur =
            valeurBench(dernier.*mesureBench.champ, mesureBench.format, mesureBench.unite);
        d.texte(valeur, 2, 0xFFF4F2FA, 0, o, y + 96, m - 10, 32, 22);
        d.texte(tr("avant : ") + valeurBench(reference.*mesureBench.champ, mesureBench.format,
                                             mesureBench.unite),
                0, 0xFF6E6886, 0, o, y + 130, m - 10, 18, 12);
        const double gain = gainBench(reference.*mesureBench.champ, dernier.*mesureBench.champ,
                                      mesureBench.plusBasMieux);
        if (deuxTests && std::abs(gain) > 0.5) {
            badgeGainBench(d, gain, o + d.mesure(valeur, 2, false, 4000, 22).w + 8, y + 102);
        }
    }
}
}  // namespace

std::string valeurBench(double valeur, const char* format, const char* unite) {
    return virguleBench(formater(format, {valeur})) + " " + unite;
}

float carteBench(dessin& d, float x, float y, float w) {
    d.arrondi(0xFF16121F, x, y, w, 196, 18);
    d.contour(0x558B5CF6, x + 0.5F, y + 0.5F, w - 1, 195, 18, 1);
    const float e = x + 24;
    d.texte("TEST DE PERFORMANCE", 2, 0xFFA78BFA, 0, e, y + 18, 400, 22, 13);
    d.texte("Une mesure réelle, pas une promesse : teste, optimise, redémarre, puis reteste.", 0,
            0xFFB9B4D6, 0, e, y + 40, w - 300, 20, 13);
    // Beside an analysis' load the figures would be wrong, and might become the reference.
    const bool libre = analyses.enCours < 0 && !analyses.performanceEnCours;
    bouton(d, "bench", "Lancer le test (10 s)", 0xE768, boutonPrincipal,
           libre ? std::function<void()>(testerPerformance) : nullptr, x + w - 224, y + 18, 200,
           40);

    const auto [reference, dernier] = resultatsBench();
    if (!dernier) {
        d.texte(
            "Aucun test pour l'instant. Lance un premier test : il servira de référence « "
            "avant ».",
            1, 0xFF6E6886, 0, e, y + 90, w - 48, 60, 14);
        return y + 196 + 20;
    }
    const ResultatBench& r = reference ? *reference : *dernier;
    colonnesBench(d, r, *dernier, e, y, w);
    d.texte(tr("Référence : ") + r.Date + tr("   ·   Dernier test : ") + dernier->Date, 0,
            0xFF6E6886, 0, e, y + 172, w - 260, 18, 11.5F);
    if (!memeTest(r, *dernier)) {
        bouton(d, "benchRef", "Prendre comme référence", 0, boutonFantome, prendreReference,
               x + w - 224, y + 156, 200, 28);
    }
    return y + 196 + 20;
}
