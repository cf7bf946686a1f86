#include "interface/controles.h"

#include "interface/ui.h"

namespace {
// With no action the zone is taken back: a disabled button neither reacts nor hides what lies
// beneath it. Inside the scroll band the zone may not have been registered at all.
float zoneBouton(const std::string& id, std::function<void()> action, float x, float y, float w,
                 float h) {
    const bool actif = static_cast<bool>(action);
    const auto avant = ui.zones.size();
    const float t = zoneClic(id, std::move(action), x, y, w, h);
    if (actif) return t;
    if (ui.zones.size() > avant) ui.zones.pop_back();
    return 0;
}

void fondBouton(dessin& d, int genre, bool actif, float t, float x, float y, float w, float h) {
    if (genre == boutonPrincipal) {
        const Couleur c = actif ? melange(0xFF8B5CF6, 0xFFA78BFA, 0.6F * t) : 0x408B5CF6;
        d.arrondi(c, x, y, w, h, 11);
    } else if (genre == boutonFantome) {
        d.arrondi(alpha(0xFFFFFFFF, 10 + 14 * t), x, y, w, h, 10);
    } else if (genre == boutonDanger) {
        d.arrondi(melange(0xFFC9303E, 0xFFDC3E4B, t), x, y, w, h, 10);
    } else {
        d.arrondi(melange(0xFF201B2C, 0xFF2A2340, t), x, y, w, h, 10);
    }
}
}  // namespace

void bouton(dessin& d, const std::string& id, const std::string& texte, char32_t icone, int genre,
            std::function<void()> action, float x, float y, float w, float h) {
    const bool actif = static_cast<bool>(action);
    const float t = zoneBouton(id, std::move(action), x, y, w, h);
    fondBouton(d, genre, actif, t, x, y, w, h);
    const Couleur c = actif ? 0xFFF4F2FA : 0xFF6E6886;
    if (icone == 0) {
        d.texte(texte, 2, c, 1, x, y, w, h, 14);
        return;
    }
    const float m = d.mesure(texte, 2, false, 4000, 14).w;
    const float gauche = x + (w - (24 + m)) / 2;
    d.icone(icone, c, gauche, y, 18, h, 14);
    d.texte(texte, 2, c, 0, gauche + 24, y, m + 4, h, 14);
}

void interrupteur(dessin& d, const std::string& id, bool actif, bool terne, float x, float y) {
    const float t = anim("inter:" + id, actif ? 1.0F : 0.0F);
    d.arrondi(melange(0xFF2C2638, 0xFF8B5CF6, t), x, y, 44, 24, 12);
    if (t > 0.02F) d.arrondi(alpha(0xFF8B5CF6, 255 * t), x, y, 44, 24, 12);
    d.cercle(terne ? 0xFFB8C4DA : 0xFFFFFFFF, x + 12 + 20 * t, y + 12, 9);
}

void caseACocher(dessin& d, const std::string& id, bool cochee, float x, float y) {
    const float t = anim("case:" + id, cochee ? 1.0F : 0.0F);
    d.arrondi(melange(0xFF2C2638, 0xFF8B5CF6, t), x, y, 22, 22, 6);
    if (t <= 0.02F) return;
    const float a = 255 * t;
    d.arrondiDegrade(alpha(0xA78BFA, a), alpha(0x6D28D9, a), x, y, 22, 22, 6);
    d.icone(0xE73E, alpha(0xFFFFFF, a), x, y, 22, 22, 12);
}

float badge(dessin& d, const std::string& texte, Couleur couleur, float x, float y) {
    const float w = 16 + d.mesure(texte, 1, false, 4000, 11).w;
    d.arrondi(alpha(couleur, 0x26), x, y, w, 20, 10);
    d.texte(texte, 1, couleur, 1, x, y, w, 20, 11);
    return w;
}
