#include "interface/modale.h"

#include "core/win32.h"
#include "interface/controles.h"
#include "interface/format.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr float carteX = 390;
constexpr float carteW = 540;
constexpr float ecartBoutons = 12;
constexpr float hauteurBouton = 50;

// A button being laid out.
struct bm {
    boutonModale b;
    float w = 0;
};

std::vector<bm> mesurerBoutons(dessin& d, const std::vector<boutonModale>& boutons) {
    std::vector<bm> rangee;
    for (const auto& b : boutons) {
        rangee.push_back({b, std::max(150.0F, d.mesure(b.texte, 2, false, 4000, 14).w + 56)});
    }
    return rangee;
}

int genreBouton(const boutonModale& b) {
    if (b.danger) return boutonDanger;
    return b.principal ? boutonPrincipal : boutonSecondaire;
}

// The dialog closes first, so that the action may open another one.
std::function<void()> actionBouton(std::function<void()> action) {
    return [action = std::move(action)] {
        fermerModale();
        if (action) action();
        redessiner();
    };
}

void dessinerBoutons(dessin& d, const std::vector<boutonModale>& boutons, float haut) {
    if (boutons.empty()) return;
    const auto rangee = mesurerBoutons(d, boutons);
    const float largeurs = std::accumulate(rangee.begin(), rangee.end(), 0.0F,
                                           [](float s, const bm& b) { return s + b.w; });
    const float total = largeurs + ecartBoutons * static_cast<float>(rangee.size() - 1);
    float x = carteX + (carteW - total) / 2;
    for (std::size_t i = 0; i < rangee.size(); ++i) {
        const auto& b = rangee[i].b;
        bouton(d, formater("modale%d", {i}), b.texte, 0, genreBouton(b), actionBouton(b.action), x,
               haut, rangee[i].w, hauteurBouton);
        x += rangee[i].w + ecartBoutons;
    }
}

int secondesRestantes(const modale& m) {
    return std::max(0, static_cast<int>(std::ceil(m.echeance - maintenant())));
}

// The countdown's text, read again by the tick so that each second is drawn.
std::string texteModale(const modale& m) {
    if (m.echeance <= 0) return m.texte;
    const double echeance = m.echeance;
    vivant([echeance] { return std::max(0.0, std::ceil(echeance - maintenant())); });
    return formater(m.texte, {secondesRestantes(m)});
}

// A key acts only on a dialog the user has seen: one opened since the last frame waits for it.
bool modaleAffichee() { return ui.modaleCourante && ui.valeursAnim["modale"] > 0; }

// The first button so marked; false when there is none.
bool presserBouton(bool boutonModale::*marque) {
    const auto& boutons = ui.modaleCourante->boutons;
    const auto b = std::find_if(boutons.begin(), boutons.end(),
                                [marque](const boutonModale& x) { return x.*marque; });
    if (b == boutons.end()) return false;
    actionBouton(b->action)();
    return true;
}

void dessinerCroix(dessin& d, float y) {
    const float h = zoneClic(
        "modaleX",
        [] {
            fermerModale();
            redessiner();
        },
        874, y + 16, 40, 40);
    d.cercle(alpha(0xFFFFFFFF, 8 + 14 * h), 894, y + 36, 18);
    d.contour(0x22FFFFFF, 876.5F, y + 18.5F, 35, 35, 17.5F, 1);
    d.icone(0xE8BB, melange(0xFFB9B4D6, 0xFFF4F2FA, h), 874, y + 16, 40, 40, 10);
}
}  // namespace

void ouvrirModale(bool sansCroix, const std::string& titre, const std::string& texte, int icone,
                  Couleur couleur, std::vector<boutonModale> boutons) {
    ui.modaleCourante = modale{sansCroix, titre, texte, icone, couleur, std::move(boutons)};
    // Each opening animates from the start, a replacement too.
    ui.valeursAnim["modale"] = 0;
    redessiner();
}

void fermerModale() {
    ui.modaleCourante.reset();
    redessiner();
}

bool modaleOuverte() { return ui.modaleCourante.has_value(); }

void annulerModale() {
    if (!modaleAffichee() || presserBouton(&boutonModale::annule)) return;
    if (!ui.modaleCourante->sansCroix) fermerModale();
}

void validerModale() {
    if (modaleAffichee()) presserBouton(&boutonModale::principal);
}

namespace {
// The card's layout at its resting place.
struct CarteModale {
    float titre = 0;
    std::string texte;
    float corps = 0;
    float hauteur = 0;
    float y = 0;
};

CarteModale mesurerCarte(dessin& d, const modale& m) {
    CarteModale carte;
    carte.titre = d.mesure(m.titre, 2, true, 420, 22).h;
    carte.texte = texteModale(m);
    carte.corps = d.mesure(carte.texte, 0, true, 460, 14.5F).h + 12;
    const float i = m.icone != 0 ? 78 : 0;
    carte.hauteur = 40 + i + carte.titre + 16 + carte.corps + 30 + hauteurBouton + 34;
    carte.y = (840 - carte.hauteur) / 2;
    return carte;
}

void dessinerCarte(dessin& d, const modale& m, const CarteModale& carte) {
    const float y = carte.y;
    d.arrondi(0xFF16121F, carteX, y, carteW, carte.hauteur, 20);
    d.contour(0x30A78BFA, carteX + 0.5F, y + 0.5F, carteW - 1, carte.hauteur - 1, 20, 1);
    if (!m.sansCroix) dessinerCroix(d, y);

    float g = y + 40;
    if (m.icone != 0) {
        d.cercle(alpha(m.couleur, 0x26), 660, g + 28, 30);
        d.icone(static_cast<char32_t>(m.icone), m.couleur, 630, g - 2, 60, 60, 22);
        g += 78;
    }
    d.texteMulti(m.titre, 2, 0xFFF4F2FA, 1, 450, g, 420, carte.titre + 6, 22);
    const float b = g + carte.titre + 16;
    d.texteMulti(carte.texte, 0, 0xFFB9B4D6, 1, 430, b, 460, carte.corps + 4, 14.5F);
    dessinerBoutons(d, m.boutons, b + carte.corps + 30);
}

// The card drawn once per freeze (again when its text changes or something in it moved)
// and blended `rangs` rows lower at each step; its zones registered as drawn.
bool poserCarte(Composition& c, const modale& m, const CarteModale& carte, int rangs) {
    const int haut = static_cast<int>(std::floor(carte.y * echelle)) - 2;
    const int hauteur = px(carte.hauteur) + 5;
    PageFigee& f = ui.figee;
    if (!f.carte || f.texteCarte != carte.texte) {
        const std::size_t avant = ui.zones.size();
        std::size_t apresUnDessin = 0;
        const bool anime = ui.animEnCours;
        ui.animEnCours = false;
        // Drawn twice, over black and white: the zones of one drawing are kept.
        const bool dessinee = c.dessinerCalque(px(1320), hauteur, true, [&](Surface& s) {
            dessin d(s);
            d.decaler(static_cast<float>(haut) / echelle);
            dessinerCarte(d, m, carte);
            if (apresUnDessin == 0) apresUnDessin = ui.zones.size();
            ui.zones.resize(apresUnDessin);
        });
        f.carte = dessinee && !ui.animEnCours;
        ui.animEnCours = ui.animEnCours || anime;
        f.zonesCarte.assign(ui.zones.begin() + static_cast<std::ptrdiff_t>(avant), ui.zones.end());
        ui.zones.resize(avant);
        if (!dessinee) return false;
        f.texteCarte = carte.texte;
    }
    return c.poserCalque(px(carteX) - 2, px(carteW) + 4, hauteur, haut + rangs);
}

// The card's zones go with it as it rises: a click lands on what is shown under it.
void suivreLaCarte(std::size_t depuis, int rangs) {
    const float dy = static_cast<float>(rangs) / echelle;
    for (auto it = ui.zones.begin() + static_cast<std::ptrdiff_t>(depuis); it != ui.zones.end();
         ++it) {
        it->y += dy;
    }
}
}  // namespace

void dessinerModale(dessin& d, Composition* calques) {
    if (!ui.modaleCourante) return;
    const modale& m = *ui.modaleCourante;
    const float t = anim("modale", 1);
    d.voiler(alpha(0x050309, 200 * t));
    const CarteModale carte = mesurerCarte(d, m);
    // Whole device rows, so that the card drawn once and moved is the card drawn there.
    const int rangs = static_cast<int>(std::lround(16 * (1 - t) * echelle));
    const std::size_t avant = ui.zones.size();
    if (calques && poserCarte(*calques, m, carte, rangs)) {
        ui.zones.insert(ui.zones.end(), ui.figee.zonesCarte.begin(), ui.figee.zonesCarte.end());
    } else {
        d.decaler(-static_cast<float>(rangs) / echelle);
        dessinerCarte(d, m, carte);
        d.decaler(0);
    }
    suivreLaCarte(avant, rangs);
}
