#include "interface/glisseur.h"

#include "interface/ui.h"

#include <algorithm>
#include <cmath>

void glisseur(dessin& d, const std::string& id, int valeur, int mini, int maxi, int pas,
              std::function<void(int)> regler, float x, float y, float w,
              std::function<void(int)> lacher) {
    if (maxi <= mini) maxi = mini + 1;
    ui.glisseurs[id] = {x, w, mini, maxi, pas, std::move(regler), std::move(lacher)};
    // The zone only makes the slider hoverable; pressing on it starts the drag.
    const float t = zoneClic(
        "glisse:" + id, [] {}, x - 12, y - 14, w + 24, 32);
    d.arrondi(0xFF2C2638, x, y - 3, w, 6, 3);

    const auto etendue = static_cast<float>(maxi - mini);
    // A range that spans zero fills from zero towards the value, on either side.
    const float origine = mini < 1 ? x + static_cast<float>(-mini) * w / etendue : x;
    // A value set outside the range (a card already offset beyond it) rests at the end.
    const float k = x + w * borner(static_cast<float>(valeur - mini) / etendue, 0, 1);
    d.arrondi(0xFF8B5CF6, std::min(origine, k), y - 3, std::fabs(k - origine), 6, 3);
    if (mini < 0) d.arrondi(0x40FFFFFF, origine - 1, y - 7, 2, 14, 1);

    const float r = ui.idGlisse == id ? 11 : 9 + 2 * t;
    d.cercle(0x508B5CF6, k, y, r + 3);
    d.cercle(0xFFFFFFFF, k, y, r);
}

void glisserA(const std::string& id, float x) {
    const auto it = ui.glisseurs.find(id);
    if (it == ui.glisseurs.end() || !it->second.regler) return;
    const infoGlisseur g = it->second;
    const float f = borner((x - g.x) / g.w, 0, 1);
    double v = g.mini + static_cast<double>(f) * (g.maxi - g.mini);
    if (g.pas > 1) v = std::round(v / g.pas) * g.pas;
    // Snapping may step past an end: the ends are reported exactly.
    const auto valeur = static_cast<int>(
        std::clamp(std::round(v), static_cast<double>(g.mini), static_cast<double>(g.maxi)));
    ui.valeurGlisse = valeur;
    g.regler(valeur);
    redessiner();
}

void lacherGlisseur(const std::string& id) {
    const auto it = ui.glisseurs.find(id);
    if (it == ui.glisseurs.end() || !it->second.regler || !it->second.lacher) return;
    const auto lacher = it->second.lacher;
    lacher(ui.valeurGlisse);
}
