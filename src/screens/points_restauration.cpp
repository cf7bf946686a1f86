#include "screens/points_restauration.h"

#include "interface/controles.h"
#include "interface/format.h"
#include "programme/restauration.h"

#include <algorithm>

namespace {
constexpr char32_t glyphePoint = 0xE777;
constexpr const char* nomProgramme = "Vellumtide";

float boiteMessage(dessin& d, const std::string& texte, float x, float y, float w) {
    carteSurvol(d, x, y, w, 64, 14, 0);
    d.texte(texte, 1, 0xFFB9B4D6, 1, x, y, w, 64, 14);
    return y + 74;
}

void ligne(dessin& d, std::size_t i, const PointRestauration& p, float x, float y, float w) {
    carteSurvol(d, x, y, w, 64, 14, 0);
    d.arrondi(0x22A78BFA, x + 14, y + 14, 36, 36, 10);
    d.icone(glyphePoint, 0xFFA78BFA, x + 14, y + 14, 36, 36, 16);
    const float largeurTexte = w - 380;
    d.texteTel(p.Description, 1, 0xFFF4F2FA, 0, x + 64, y + 10, largeurTexte, 24, 14.5F);
    d.texteTel(p.Date, 0, 0xFF6E6886, 0, x + 64, y + 34, largeurTexte, 20, 12.5F);
    if (p.Description == nomProgramme) {
        const float large = std::max(d.avance(p.Description, 1, 14.5F), d.avance(p.Date, 0, 12.5F));
        badge(d, "Créé par Vellumtide", 0xFF8B5CF6, x + 64 + std::min(large, largeurTexte) + 12,
              y + 12);
    }
    bouton(
        d, formater("restaurer%d", {i}), "Revenir à ce point", 0xE7A7, boutonSecondaire,
        [p] { demanderRestauration(p); }, x + w - 204, y + 13, 190, 38);
}
}  // namespace

float cartePointsRestauration(dessin& d, float x, float y, float w) {
    if (!pointsAffiches.chargementLance) chargerPoints();
    d.texte("POINTS DE RESTAURATION", 2, 0xFF6E6886, 0, x - 1, y, 400, 22, 12);
    y += 30;
    if (!pointsAffiches.charge)
        return boiteMessage(d, "Recherche des points de restauration…", x, y, w);
    if (pointsAffiches.points.empty()) {
        return boiteMessage(
            d, "Aucun point de restauration. Crée-en un avec le bouton « Créer » ci-dessus.", x, y,
            w);
    }
    for (std::size_t i = 0; i < pointsAffiches.points.size(); ++i) {
        ligne(d, i, pointsAffiches.points[i], x, y, w);
        y += 74;
    }
    return y;
}
