#include "screens/ventilateur.h"

#include "core/donnees.h"
#include "core/texte.h"
#include "gpu/veille_ventilo.h"
#include "interface/format.h"
#include "interface/glisseur.h"
#include "interface/langue.h"
#include "interface/palette.h"
#include "interface/ui.h"
#include "programme/ventilateur.h"

#include <array>

namespace {
using palette::accent;
using palette::ambre;
using palette::blanc;
using palette::pale;
using palette::rouge;
using palette::terne;
using palette::vert;
constexpr float hauteurEntete = 130;
constexpr float hauteurMode = 112;
constexpr float ecartModes = 14;
constexpr float hauteurCourbe = 220;
constexpr float hauteurVitesse = 150;

struct modeVentilateur {
    const char* id;
    const char* titre;
    const char* texte;
};

constexpr std::array<modeVentilateur, 5> modes{{
    {"", "Automatique", "Le pilote NVIDIA décide (réglage d'usine)."},
    {"silencieux", "Silencieux", "Moins de bruit, la carte chauffe un peu plus."},
    {"equilibre", "Équilibré", "Plus frais que l'automatique sans trop de bruit."},
    {"performance", "Performance",
     "Carte la plus fraîche possible : évite qu'elle baisse sa fréquence."},
    {"fixe", "Vitesse fixe", "Tu choisis la vitesse toi-même."},
}};

constexpr const char* noteBas =
    "Les ventilateurs du boîtier et du processeur dépendent de ta carte mère : Windows ne peut "
    "pas les piloter sans un pilote système que les anti-cheats signalent, donc Vellumtide ne le "
    "fait pas. Règle-les dans le BIOS (onglet ASSISTANT BIOS). Quand tu fermes Vellumtide, les "
    "ventilateurs de la carte graphique repassent en automatique.";

Couleur couleurTemperature(int t) { return t < 70 ? vert : t < 80 ? ambre : rouge; }

std::string ligneVentilateurs(const etatVentilo& e) {
    std::string ligne;
    for (std::size_t i = 0; i < e.niveau.size() && i < e.rpm.size(); ++i) {
        if (i > 0) ligne += "   ·   ";
        ligne += formater(tr("Ventilateur %d : %d %% (%d tr/min)"),
                          {static_cast<int>(i) + 1, e.niveau[i], e.rpm[i]});
    }
    return ligne;
}

void entete(dessin& d, const std::optional<etatVentilo>& e, float x, float y, float w) {
    carte(d, x, y, w, hauteurEntete);
    d.arrondi(0x22A78BFA, x + 24, y + 24, 56, 56, 14);
    d.icone(0xE9CA, accent, x + 24, y + 24, 56, 56, 22);
    const float tx = x + 100, tw = w - 124;
    d.texte("Ventilateurs de la carte graphique", 2, blanc, 0, tx, y + 22, tw, 28, 16);
    if (!e) {
        d.texte("Lecture des ventilateurs…", 0, pale, 0, tx, y + 56, tw, 24, 13);
    } else if (!e->ok) {
        d.texte(enPhrase(tr(e->erreur)), 0, ambre, 0, tx, y + 56, tw, 24, 13);
    } else {
        d.texte(ligneVentilateurs(*e), 0, pale, 0, tx, y + 56, tw, 24, 13);
        if (e->temperature > 0) {
            d.texte(formater(tr("Température : %d °C"), {e->temperature}), 1,
                    couleurTemperature(e->temperature), 0, tx, y + 86, tw, 24, 13);
        }
    }
}

float cartesModes(dessin& d, const std::string& actuel, float x, float y, float w) {
    d.texte("MODE", 1, terne, 0, x, y, 400, 20, 12);
    const float haut = y + 28;
    const float cw = (w - 56) / 5;
    float cx = x;
    for (const auto& m : modes) {
        const std::string id = m.id;
        const float h = zoneClic(
            std::string("vent:") + m.id + m.titre, [id] { choisirModeVentilo(id); }, cx, haut, cw,
            hauteurMode);
        const float s = anim(std::string("vent:") + m.titre, id == actuel ? 1.0F : 0.0F);
        carteSurvol(d, cx, haut, cw, hauteurMode, 16, h);
        if (s > 0.01F) {
            d.arrondiDegrade(alpha(0x8B5CF6, 60 * s), alpha(0x6D28D9, 60 * s), cx, haut, cw,
                             hauteurMode, 16);
            d.contour(alpha(0xA78BFA, 200 * s), cx + 0.5F, haut + 0.5F, cw - 1, hauteurMode - 1, 16,
                      1.5F);
        }
        d.texte(m.titre, 2, blanc, 0, cx + 18, haut + 16, cw - 36, 24, 14.5F);
        d.texteMulti(m.texte, 0, melange(pale, blanc, s), 0, cx + 18, haut + 46, cw - 36, 60, 12);
        cx += cw + ecartModes;
    }
    return haut + hauteurMode;
}

float carteVitesse(dessin& d, float x, float y, float w) {
    carte(d, x, y, w, hauteurVitesse);
    d.texte("VITESSE FIXE", 1, terne, 0, x + 24, y + 20, w - 48, 20, 12);
    const int v = vitesseVentilo();
    d.texte(formater(tr("%d %%"), {v}), 2, blanc, 0, x + 24, y + 44, 200, 40, 28);
    glisseur(d, "ventFixe", v, 30, 100, 5, choisirVitesseFixe, x + 24, y + 104, w - 48);
    d.texte("30 %", 0, terne, 0, x + 24, y + 120, 100, 20, 11.5F);
    d.texte("100 %", 0, terne, 2, x + w - 124, y + 120, 100, 20, 11.5F);
    return y + hauteurVitesse;
}
}  // namespace

std::string titreModeVentilo(const std::string& mode) {
    for (const auto& m : modes) {
        if (mode == m.id) return m.titre;
    }
    return modes[0].titre;
}

float dessinerCourbe(dessin& d, const courbeVentilo& points, int temperature, float x, float y,
                     float largeur) {
    carte(d, x, y, largeur, hauteurCourbe);
    d.texte("COURBE", 1, terne, 0, x + 24, y + 20, 300, 20, 12);
    const float bordCourbe = x + 70, w = largeur - 110, haut = y + 50, h = 130;
    const auto px = [&](float t) { return bordCourbe + (t - 30) * w / 60; };
    const auto py = [&](float l) { return haut + (1 - (l - 20) / 80) * h; };
    for (int l = 20; l <= 100; l += 20) {
        const float ly = py(static_cast<float>(l));
        d.ligne(0x10FFFFFF, bordCourbe, ly, bordCourbe + w, ly, 1);
        d.texte(formater("%d%%", {l}), 0, terne, 2, x + 8, ly - 9, 52, 18, 11);
    }
    for (int t = 30; t <= 90; t += 15) {
        d.texte(formater("%d°", {t}), 0, terne, 1, px(static_cast<float>(t)) - 20, haut + h + 8, 40,
                18, 11);
    }
    if (points.empty()) return y + hauteurCourbe;
    std::vector<pointCourbe> trace{{30, points.front().niveau}};
    trace.insert(trace.end(), points.begin(), points.end());
    trace.push_back({90, points.back().niveau});
    const auto fx = [&](const pointCourbe& p) { return px(static_cast<float>(p.temperature)); };
    const auto fy = [&](const pointCourbe& p) { return py(static_cast<float>(p.niveau)); };
    for (std::size_t i = 1; i < trace.size(); ++i) {
        d.ligne(accent, fx(trace[i - 1]), fy(trace[i - 1]), fx(trace[i]), fy(trace[i]), 2.5F);
    }
    for (const auto& p : points) d.cercle(accent, fx(p), fy(p), 4);
    if (temperature >= 30 && temperature <= 90) {
        const pointCourbe ici{temperature, niveauCourbe(points, temperature)};
        d.cercle(blanc, fx(ici), fy(ici), 7);
        d.texte(formater(tr("%d °C → %d %%"), {ici.temperature, ici.niveau}), 1, blanc, 0,
                fx(ici) + 14, fy(ici) - 26, 160, 20, 12);
    }
    return y + hauteurCourbe;
}

float pageVentilateur(dessin& d, float x, float y, float largeur) {
    demarrerVentilo();
    ongletVentiloDessine();
    const auto etat = etatVentiloPublie();
    entete(d, etat, x, y, largeur);
    float bas = y + hauteurEntete;
    if (!etat || !etat->ok) return bas;
    const auto mode = modeVentilo();
    bas = cartesModes(d, mode, x, bas + 28, largeur) + 24;
    if (mode == "fixe") {
        bas = carteVitesse(d, x, bas, largeur) + 24;
    } else if (const auto* courbe = courbeDuMode(mode)) {
        bas = dessinerCourbe(d, *courbe, etat->temperature, x, bas, largeur) + 24;
    }
    const float h = d.mesure(noteBas, 0, true, largeur, 12.5F).h;
    d.texteMulti(noteBas, 0, terne, 0, x, bas, largeur, h + 4, 12.5F);
    return bas + h + 4;
}
