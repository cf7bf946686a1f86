#include "screens/carte_reseau.h"

#include "interface/cache_defilement.h"
#include "interface/champs.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/palette.h"
#include "interface/ui.h"
#include "programme/reseau.h"

#include <array>

namespace {
using palette::ambre;
using palette::blanc;
using palette::pale;
using palette::rouge;
using palette::terne;
using palette::vert;
// The field is shown only while its whole box lies in the visible band.

struct colonne {
    const char* titre;
    float x;
};
constexpr std::array<colonne, 6> colonnes = {{
    {"CIBLE", 24},
    {"ADRESSE", 170},
    {"MOYENNE", 420},
    {"MIN / MAX", 540},
    {"GIGUE", 680},
    {"PERTE", 790},
}};

void ligneResultat(dessin& d, const ResultatPing& r, float x, float rang, float w) {
    d.ligne(0x10FFFFFF, x + 24, rang, x + w - 24, rang, 1);
    d.texte(r.Nom, 1, blanc, 0, x + 24, rang, 140, 32, 13.5F);
    d.texte(r.Hote, 0, pale, 0, x + 170, rang, 240, 32, 13);
    if (!r.OK) {
        d.texte(r.Erreur, 1, rouge, 0, x + 420, rang, 400, 32, 13);
        return;
    }
    d.texte(formater(tr("%.0f ms"), {r.Moy}), 2, couleurLatence(r.Moy), 0, x + 420, rang, 110, 32,
            14);
    d.texte(formater(tr("%.0f / %.0f ms"), {r.Min, r.Max}), 0, pale, 0, x + 540, rang, 130, 32, 13);
    d.texte(formater(tr("%.1f ms"), {r.Gigue}), 0, pale, 0, x + 680, rang, 100, 32, 13);
    d.texte(formater(tr("%d %%"), {r.Perte}), 1, r.Perte < 1 ? vert : rouge, 0, x + 790, rang, 60,
            32, 13);
}
}  // namespace

Couleur couleurLatence(double ms) {
    if (ms < 40) return vert;
    return ms < 90 ? ambre : rouge;
}

float carteOutilsReseau(dessin& d, float x, float y, float w) {
    const auto n = static_cast<float>(resultatsPing.size());
    d.texte("TEST DE CONNEXION", 2, terne, 0, x - 1, y, 400, 22, 12);
    const float c = y + 30;
    const float e = resultatsPing.empty() ? 150 : 166 + 32 * n;
    carteSurvol(d, x, c, w, e, 16, 0);
    d.texte("Test de ping", 1, blanc, 0, x + 24, c + 16, 400, 24, 16);
    d.texte("10 pings vers ton serveur de jeu et des serveurs de référence.", 0, pale, 0, x + 24,
            c + 40, 560, 20, 13);
    bouton(d, "dns", "Vider le cache DNS", 0xE72C, boutonSecondaire, viderDNS, x + w - 210, c + 18,
           186, 36);
    const float g = c + 74;
    d.arrondi(0xFF201B2C, x + 24, g, 520, 44, 10);
    d.contour(0x22FFFFFF, x + 24.5F, g + 0.5F, 519, 43, 10, 1);
    if (champVisible(g + 11)) {
        placerChamp(champsUI.serveur, x + 40, g + 11, 490, 24);
        surEntree(champsUI.serveur, lancerPing);
    }
    bouton(d, "ping", "Lancer le test", 0xE768, boutonPrincipal, lancerPing, x + 556, g, 170, 44);
    if (!resultatsPing.empty()) {
        for (const auto& col : colonnes)
            d.texte(col.titre, 2, terne, 0, x + col.x, g + 62, 140, 20, 11);
        float rang = g + 88;
        for (const auto& r : resultatsPing) {
            ligneResultat(d, r, x, rang, w);
            rang += 32;
        }
    }
    return c + e + 10;
}
