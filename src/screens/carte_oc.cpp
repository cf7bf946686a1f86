#include "screens/carte_oc.h"

#include "core/texte.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/glisseur.h"
#include "interface/langue.h"
#include "interface/palette.h"
#include "interface/ui.h"

#include <algorithm>

namespace {
using palette::accent;
using palette::blanc;
using palette::pale;
using palette::terne;
constexpr float hauteurEntete = 96;
constexpr float hauteurCurseur = 170;
constexpr const char* noteBas =
    "Monte par petits pas et teste en jeu. Si un jeu plante, que l'image clignote ou que "
    "l'écran devient noir, baisse les valeurs : la carte revient d'elle-même à la normale. "
    "Le réglage s'efface au redémarrage et quand tu fermes Vellumtide ; il revient au "
    "lancement.";

std::string signe(std::int32_t v) { return formater("%+d", {v}); }

std::int32_t borne(std::int32_t v, plageOC p) {
    return std::clamp(v, p.mini, std::max(p.mini, p.maxi));
}

void entete(dessin& d, float x, float y, float w) {
    carte(d, x, y, w, hauteurEntete);
    d.arrondi(0x22A78BFA, x + 24, y + 24, 48, 48, 13);
    d.icone(0xE7F4, accent, x + 24, y + 24, 48, 48, 19);
    const std::string nom = carteOCUI.nom.empty() ? "Carte graphique" : carteOCUI.nom;
    d.texte(nom, 2, blanc, 0, x + 88, y + 20, w - 112, 28, 16);
    const auto& info = carteOCUI.info;
    if (!carteOCUI.charge) {
        d.texte("Lecture de la carte graphique…", 0, pale, 0, x + 88, y + 50, w - 112, 24, 13);
    } else if (!carteOCUI.erreur.empty()) {
        d.texte(enPhrase(tr(carteOCUI.erreur)), 0, 0xFFF5A524, 0, x + 88, y + 50, w - 112, 24, 13);
    } else {
        d.texte(
            formater(tr("Appliqué : cœur %+d MHz  ·  mémoire %+d MHz"), {info.Coeur, info.Memoire}),
            0, pale, 0, x + 88, y + 50, w - 112, 24, 13);
    }
}

float prereglages(dessin& d, float x, float y) {
    d.texte("PRÉRÉGLAGES", 1, terne, 0, x, y, 400, 20, 12);
    const plageOC pc = plageCoeur(carteOCUI.info), pm = plageMemoire(carteOCUI.info);
    float cx = x;
    for (const auto& p : presetsOC) {
        const std::int32_t c = borne(p.coeur, pc), m = borne(p.memoire, pm);
        const std::string id = std::string("ocPre:") + p.nom;
        const float w = d.mesure(p.nom, 1, false, 0, 13.5F).w + 40;
        const float h = zoneClic(
            id,
            [c, m] {
                carteOCUI.coeur = c;
                carteOCUI.memoire = m;
                redessiner();
            },
            cx, y + 28, w, 40);
        const bool choisi = carteOCUI.coeur == c && carteOCUI.memoire == m;
        const float s = anim("chip:" + id, choisi ? 1.0F : 0.0F);
        d.arrondi(melange(0xFF201B2C, 0xFF2A2340, h), cx, y + 28, w, 40, 20);
        if (s > 0.01F)
            d.arrondiDegrade(alpha(0x8B5CF6, 255 * s), alpha(0x6D28D9, 255 * s), cx, y + 28, w, 40,
                             20);
        d.texte(p.nom, 1, melange(pale, blanc, std::max(h, s)), 1, cx, y + 28, w, 40, 13.5F);
        cx += w + 10;
    }
    return y + 28 + 40;
}

struct curseurOC {
    const char* titre;
    const char* id;
    std::int32_t pas;
    plageOC plage;
    std::int32_t* valeur;
};

void carteCurseur(dessin& d, const curseurOC& c, float x, float y, float w) {
    carte(d, x, y, w, hauteurCurseur);
    d.texte(c.titre, 1, terne, 0, x + 24, y + 20, w - 150, 20, 12);
    const std::string valeur = signe(*c.valeur);
    const float lv = d.mesure(valeur, 2, false, 0, 28).w;
    d.texte(valeur, 2, blanc, 0, x + 24, y + 44, lv + 4, 40, 28);
    d.texte("MHz", 1, pale, 0, x + 30 + lv, y + 58, 60, 24, 13);

    std::int32_t* v = c.valeur;
    const plageOC p = c.plage;
    const auto regler = [v, p](std::int32_t n) {
        *v = borne(n, p);
        redessiner();
    };
    const std::int32_t pas = c.pas;
    bouton(
        d, std::string(c.id) + "moins", "−", 0, boutonSecondaire,
        [v, pas, regler] { regler(*v - pas); }, x + w - 24 - 96, y + 36, 44, 40);
    bouton(
        d, std::string(c.id) + "plus", "+", 0, boutonSecondaire,
        [v, pas, regler] { regler(*v + pas); }, x + w - 24 - 44, y + 36, 44, 40);
    glisseur(d, c.id, *v, p.mini, p.maxi, pas, regler, x + 24, y + 116, w - 48);
    d.texte(signe(p.mini), 0, terne, 0, x + 24, y + 132, 100, 20, 11.5F);
    d.texte(signe(p.maxi), 0, terne, 2, x + w - 124, y + 132, 100, 20, 11.5F);
}

float boutons(dessin& d, float x, float y, float w) {
    const auto& info = carteOCUI.info;
    const bool modifie = carteOCUI.coeur != info.Coeur || carteOCUI.memoire != info.Memoire;
    std::function<void()> appliquer;
    if (modifie) appliquer = [] { choisirOC("Personnalisé", carteOCUI.coeur, carteOCUI.memoire); };
    bouton(d, "ocAppliquer", "APPLIQUER", 0xE73E, boutonPrincipal, appliquer, x + w - 240, y, 240,
           48);
    std::function<void()> remettre;
    if (info.Coeur != 0 || info.Memoire != 0) {
        remettre = [] {
            carteOCUI.coeur = 0;
            carteOCUI.memoire = 0;
            choisirOC(presetsOC[0].nom, 0, 0);
        };
    }
    bouton(d, "ocReset", "Remettre d'origine", 0, boutonSecondaire, remettre,
           x + w - 240 - 16 - 200, y, 200, 48);
    return y + 48;
}
}  // namespace

plageOC plageCoeur(const infoOC& info) {
    return {std::max(info.CoeurMin, -500), std::min(info.CoeurMax, 500)};
}

plageOC plageMemoire(const infoOC& info) {
    return {std::max(info.MemMin, -1000), std::min(info.MemMax, 2000)};
}

float reglagesGPU(dessin& d, float x, float y, float w) {
    if (!carteOCUI.charge) chargerOC();
    entete(d, x, y, w);
    if (!carteOCUI.charge || !carteOCUI.erreur.empty()) return hauteurEntete;
    if (!carteOCUI.curseursPrets) {
        carteOCUI.coeur = carteOCUI.info.Coeur;
        carteOCUI.memoire = carteOCUI.info.Memoire;
        carteOCUI.curseursPrets = true;
    }
    float bas = prereglages(d, x, y + hauteurEntete + 24) + 20;
    const float lc = w / 2 - 10;
    carteCurseur(d,
                 {"FRÉQUENCE DU CŒUR", "ocCoeur", 5, plageCoeur(carteOCUI.info), &carteOCUI.coeur},
                 x, bas, lc);
    carteCurseur(
        d,
        {"FRÉQUENCE DE LA MÉMOIRE", "ocMem", 25, plageMemoire(carteOCUI.info), &carteOCUI.memoire},
        x + lc + 20, bas, lc);
    bas = boutons(d, x, bas + hauteurCurseur + 20, w) + 20;
    const float note = d.mesure(noteBas, 0, true, w, 12).h;
    d.texteMulti(noteBas, 0, terne, 0, x, bas, w, note + 4, 12);
    return bas + note - y;
}
