#include "plateforme/surface.h"

#include <algorithm>
#include <limits>
#include <variant>

Rect boiteChemin(const Chemin& chemin) {
    float gauche = std::numeric_limits<float>::max();
    float haut = gauche;
    float droite = std::numeric_limits<float>::lowest();
    float bas = droite;
    const auto inclure = [&](float x, float y) {
        gauche = std::min(gauche, x);
        haut = std::min(haut, y);
        droite = std::max(droite, x);
        bas = std::max(bas, y);
    };
    for (const auto& morceau : chemin.morceaux) {
        if (const auto* arc = std::get_if<ArcChemin>(&morceau)) {
            inclure(arc->boite.x, arc->boite.y);
            inclure(arc->boite.x + arc->boite.w, arc->boite.y + arc->boite.h);
        } else {
            const auto& ligne = std::get<LigneChemin>(morceau);
            inclure(ligne.a.x, ligne.a.y);
            inclure(ligne.b.x, ligne.b.y);
        }
    }
    return {gauche, haut, droite - gauche, bas - haut};
}
