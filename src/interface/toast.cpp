#include "interface/toast.h"

#include "interface/ui.h"

namespace {
constexpr double dureeErreur = 7;
constexpr double dureeSucces = 3.5;
constexpr float largeurTexte = 350;
}  // namespace

void toast(const std::string& texte, bool erreur) {
    ui.texteToast = texte;
    ui.toastErreur = erreur;
    ui.finToast = maintenant() + (erreur ? dureeErreur : dureeSucces);
    redessiner();
}

bool toastVisible() { return !ui.texteToast.empty() && maintenant() < ui.finToast; }

void dessinerToast(dessin& d) {
    const bool visible = toastVisible();
    const float t = anim("toast", visible ? 1.0F : 0.0F);
    if (t < 0.01F) {
        if (!visible) ui.texteToast.clear();
        return;
    }
    // Its time running out changes nothing else: the tick sees it and brings the fade.
    if (visible) vivant([] { return toastVisible() ? 1.0 : 0.0; });
    const float h = d.mesure(ui.texteToast, 0, true, largeurTexte, 14).h;
    const float e = 32 + h;
    // Anchored at the bottom: a long text grows the box upward.
    const float y = 840 - e - 24 + 30 * (1 - t);
    const Couleur bord = ui.toastErreur ? 0xFF5B73 : 0x22D3A0;
    d.arrondi(alpha(0x201B2C, 250 * t), 876, y, 420, e, 14);
    d.contour(alpha(bord, 110 * t), 876.5F, y + 0.5F, 419, e - 1, 14, 1);
    d.icone(ui.toastErreur ? 0xE7BA : 0xE73E, alpha(bord, 255 * t), 892, y + 14, 24, 22, 16);
    d.texteMulti(ui.texteToast, 0, alpha(0xF4F2FA, 255 * t), 0, 926, y + 16, largeurTexte, h + 4,
                 14);
}
