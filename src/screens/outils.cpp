#include "screens/outils.h"

#include "interface/carte_langue.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/pages.h"
#include "programme/actions.h"
#include "programme/restauration.h"
#include "screens/carte_demarrage.h"
#include "screens/points_restauration.h"

#include <array>
#include <functional>

namespace {
struct outil {
    const char* titre;
    const char* detail;
    const char* bouton;
    char32_t icone;
    bool principal;
    bool danger;
    void (*action)();
};

constexpr std::array<outil, 2> outils = {{
    {"Point de restauration", "Sauvegarde complète de Windows, restaurable à tout moment.", "Créer",
     0xE777, true, false, creerRestauration},
    {"Tout annuler", "Annule toutes les optimisations faites par Vellumtide.", "Restaurer", 0xE7A7,
     false, true, toutAnnuler},
}};

void carteOutil(dessin& d, std::size_t i, float y) {
    const outil& o = outils[i];
    const float x = 116.0F + 594.0F * static_cast<float>(i % 2);
    const float haut = y + 112.0F * static_cast<float>(i / 2);
    carteSurvol(d, x, haut, 578, 100, 16, 0);
    d.arrondi(o.danger ? 0x22FF5B73 : 0x22A78BFA, x + 22, haut + 26, 48, 48, 13);
    d.icone(o.icone, o.danger ? 0xFFFF5B73 : 0xFFA78BFA, x + 22, haut + 26, 48, 48, 19);
    d.texte(o.titre, 1, 0xFFF4F2FA, 0, x + 86, haut + 22, 352, 24, 15);
    d.texteMulti(o.detail, 0, 0xFFB9B4D6, 0, x + 86, haut + 48, 352, 40, 12.5F);
    bouton(d, formater("outil%d", {i}), o.bouton, 0,
           o.principal ? boutonPrincipal : boutonSecondaire, o.action, x + 446, haut + 31, 110, 38);
}
}  // namespace

void pageOutils(dessin& d) {
    entete(d, "Outils");
    const float y = carteDemarrage(d, 116, carteLangue(d, 116, debutDefilement(d), 1172), 1172);
    for (std::size_t i = 0; i < outils.size(); ++i) carteOutil(d, i, y);
    const float rangees = static_cast<float>((outils.size() + 1) / 2);
    finDefilement(d, cartePointsRestauration(d, 116, y + 112 * rangees, 1172));
}
