#include "screens/carte_demarrage.h"

#include "core/donnees.h"
#include "interface/controles.h"
#include "interface/ui.h"
#include "programme/avec_windows.h"

float carteDemarrage(dessin& d, float x, float y, float w) {
    const float survol =
        zoneClic("demarrageWindows", basculerDemarrageWindows, x + w - 22 - 60, y + 25, 60, 34);
    carteSurvol(d, x, y, w, 84, 16, survol);
    d.arrondi(0x22A78BFA, x + 22, y + 18, 48, 48, 13);
    d.icone(0xE7E8, 0xFFA78BFA, x + 22, y + 18, 48, 48, 19);
    d.texte("Démarrer avec Windows", 1, 0xFFF4F2FA, 0, x + 86, y + 16, 600, 24, 15);
    d.texte(
        "Vellumtide s'ouvre réduit à chaque ouverture de session, pour garder ton overclock "
        "et le mode partie.",
        0, 0xFFB9B4D6, 0, x + 86, y + 42, w - 200, 22, 12.5F);
    interrupteur(d, "demarrageWindows", demarrageActif(), false, x + w - 22 - 52, y + 30);
    return y + 84 + 16;
}
