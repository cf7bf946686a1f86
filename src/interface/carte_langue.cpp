#include "interface/carte_langue.h"

#include "interface/langue.h"
#include "interface/ui.h"

#include <array>
#include <cmath>

namespace {
struct choixLangue {
    const char* code;
    const char* nom;
};
constexpr std::array<choixLangue, 2> choix = {{{"fr", "Français"}, {"en", "English"}}};
constexpr float largeurChoix = 126;

void dessinerSelecteur(dessin& d, float s, float e) {
    d.arrondi(0xFF201B2C, s, e, 260, 42, 12);
    d.contour(0x22FFFFFF, s + 0.5F, e + 0.5F, 259, 41, 12, 1);
    const float p = anim("langueSel", langueCourante() == "en" ? 1.0F : 0.0F);
    d.arrondiDegrade(0xFF8B5CF6, 0xFF6D28D9, s + 4 + largeurChoix * p, e + 4, largeurChoix, 34, 9);
    for (std::size_t i = 0; i < choix.size(); ++i) {
        const std::string code = choix[i].code;
        const float x = s + 4 + largeurChoix * static_cast<float>(i);
        const float h = zoneClic(
            "langue:" + code,
            [code] {
                if (code != langueCourante()) changerLangue();
            },
            x, e + 4, largeurChoix, 34);
        const Couleur c1 = melange(0xFF6E6886, 0xFFB9B4D6, h);
        const Couleur c = melange(c1, 0xFFF4F2FA, 1 - std::fabs(p - static_cast<float>(i)));
        d.texte(choix[i].nom, 1, c, 1, x, e + 4, largeurChoix, 34, 13.5F);
    }
}
}  // namespace

float carteLangue(dessin& d, float x, float y, float w) {
    carteSurvol(d, x, y, w, 84, 16, 0);
    d.arrondi(0x22A78BFA, x + 22, y + 18, 48, 48, 13);
    d.icone(0xE774, 0xFFA78BFA, x + 22, y + 18, 48, 48, 19);
    d.texte("Langue", 1, 0xFFF4F2FA, 0, x + 86, y + 16, 400, 24, 15);
    d.texte("Langue de l'interface de Vellumtide.", 0, 0xFFB9B4D6, 0, x + 86, y + 42, 500, 22,
            12.5F);
    dessinerSelecteur(d, x + w - 260 - 22, y + 21);
    return y + 84 + 16;
}
