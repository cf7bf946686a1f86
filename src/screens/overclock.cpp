#include "screens/overclock.h"

#include "gpu/accord_oc.h"
#include "interface/champs.h"
#include "interface/controles.h"
#include "interface/onglets.h"
#include "interface/pages.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"
#include "programme/navigation_analyse.h"
#include "screens/assistant_bios.h"
#include "screens/carte_oc.h"
#include "screens/ventilateur.h"

#include <array>

etatOverclock overclock;

namespace {
constexpr float gaucheAccord = 422;
constexpr float largeurAccord = 560;

struct ongletOC {
    const char* libelle;
    float (*dessiner)(dessin&, float y);
};

float reglages(dessin& d, float y);
float bios(dessin& d, float y) { return assistantBIOS(d, 116, y, 1172) + 20; }
float ventilateur(dessin& d, float y) { return pageVentilateur(d, 116, y, 1172) + 20; }

constexpr std::array<ongletOC, 3> ongletsOC = {
    {{"RÉGLAGES GPU", reglages}, {"ASSISTANT BIOS", bios}, {"VENTILATEUR", ventilateur}}};

bool motTape() { return motAccordOK(plateforme().fenetre->texteChamp(champsUI.mot)); }

float ecranAccord(dessin& d, float y) {
    d.texte("AVANT D'ALLER PLUS LOIN", 2, 0xFFF4F2FA, 1, 116, y + 60, 1172, 40, 26);
    constexpr const char* avertissement =
        "L'overclocking et l'undervolting font fonctionner ta carte graphique au-delà de ses "
        "réglages d'usine. Ça peut provoquer des plantages, des écrans noirs, et annuler la "
        "garantie de tes composants.";
    const float h = d.mesure(avertissement, 0, true, largeurAccord, 14.5F).h;
    d.texteMulti(avertissement, 0, 0xFFB9B4D6, 1, gaucheAccord, y + 116, largeurAccord, h + 4,
                 14.5F);
    const float ligne = y + 116 + h + 22;
    d.ligneSegments({{"Tape ", 0, 0xFFB9B4D6},
                     {"overclock", 2, 0xFFA78BFA},
                     {" ci-dessous pour donner ton accord.", 0, 0xFFB9B4D6}},
                    1, 116 + 1172.0F / 2, ligne, 24, 14.5F);
    const float boite = ligne + 24 + 40;
    const bool ok = motTape();
    d.arrondi(0xFF201B2C, gaucheAccord, boite, largeurAccord, 48, 10);
    d.contour(ok ? 0xAAA78BFA : 0x22FFFFFF, gaucheAccord + 0.5F, boite + 0.5F, largeurAccord - 1,
              47, 10, 1);
    placerChamp(champsUI.mot, gaucheAccord + 16, boite + 12, largeurAccord - 32, 24);
    const float boutons = boite + 70;
    bouton(
        d, "accordRetour", "RETOUR", 0, boutonSecondaire, [] { allerPage(numeroPage::accueil); },
        gaucheAccord, boutons, 270, 52);
    bouton(d, "accordOK", "CONTINUER", 0, boutonPrincipal,
           ok ? std::function<void()>(donnerAccordOC) : nullptr, gaucheAccord + 290, boutons, 270,
           52);
    d.texte("Ton accord est enregistré avec la date et la version de ce texte.", 0, 0xFF6E6886, 1,
            116, boutons + 76, 1172, 20, 12);
    return boutons + 96;
}

float reglages(dessin& d, float y) {
    if (!accordOCDonne()) return ecranAccord(d, y);
    return y + reglagesGPU(d, 116, y, 1172) + 20;
}
}  // namespace

void pageOverclock(dessin& d) {
    static const styleOnglets style{"ocOnglet:", "", 0xA78BFA, 0xA78BFA};
    std::vector<std::string> libelles;
    for (const auto& o : ongletsOC) libelles.emplace_back(o.libelle);
    barreOnglets(d, libelles, overclock.onglet, style, choisirOngletOC);
    const float y = debutDefilement(d);
    finDefilement(d, ongletsOC[static_cast<std::size_t>(overclock.onglet)].dessiner(d, y));
}

void choisirOngletOC(int onglet) {
    overclock.onglet = onglet;
    remonterPage(numeroPage::overclock);
    redessiner();
}

void ouvrirOngletOC(const std::string& libelle) {
    allerPage(numeroPage::overclock);
    for (std::size_t i = 0; i < ongletsOC.size(); ++i) {
        if (libelle == ongletsOC[i].libelle) choisirOngletOC(static_cast<int>(i));
    }
}

void donnerAccordOC() {
    if (!motTape()) return;
    enregistrerAccordOC();
    auto& f = *plateforme().fenetre;
    f.ecrireChamp(champsUI.mot, "");
    f.prendreFocus();
    toast("Accord enregistré. Tu peux maintenant régler ton overclock.", false);
    redessiner();
}
