#include "screens/assistant_bios.h"

#include "core/donnees.h"
#include "gpu/veille_ventilo.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/palette.h"
#include "interface/ui.h"
#include "programme/bios.h"
#include "screens/overclock.h"
#include "screens/ventilateur.h"

#include <array>

namespace {
using palette::accent;
using palette::ambre;
using palette::blanc;
using palette::pale;
using palette::terne;
using palette::vert;
constexpr float hauteurCarteBIOS = 196;
constexpr float ecart = 20;
constexpr float marge = 24;
constexpr int ongletVentilateur = 2;
constexpr float hauteurIntro = 64;

struct carteBIOS {
    const char* titre;
    const char* texte;
    char32_t icone;
};

constexpr std::array<carteBIOS, 4> cartes{{
    {"XMP / EXPO (vitesse de la RAM)",
     "Sans ce réglage, ta RAM tourne souvent bien en dessous de sa vitesse prévue. L'activer "
     "donne souvent +5 à +15 % de FPS dans les jeux limités par le processeur. Cherche « XMP », "
     "« DOCP » ou « EXPO » et choisis le profil 1.",
     0xE950},
    {"Resizable BAR / Smart Access Memory",
     "Permet au processeur d'accéder à toute la mémoire de la carte graphique. Quelques % de FPS "
     "dans les jeux récents. Active « Above 4G Decoding » puis « Re-Size BAR Support ».",
     0xE7F4},
    {"Mode de démarrage UEFI + CSM désactivé",
     "Nécessaire pour Resizable BAR et pour Windows 11. Le PC démarre aussi plus vite.", 0xE7E8},
    {"Ventilateurs du processeur et du boîtier",
     "Ils sont branchés sur la carte mère : leur courbe se règle dans le BIOS. Une courbe un peu "
     "plus agressive évite que le processeur baisse sa fréquence quand il chauffe.",
     0xE9CA},
}};

// Card, icon square, title, text and the badge; returns the y of the card's bottom line.
float cadreCarte(dessin& d, const carteBIOS& c, float x, float y, float w, int etat, bool lu) {
    carte(d, x, y, w, hauteurCarteBIOS);
    d.arrondi(0x22A78BFA, x + marge, y + marge, 44, 44, 12);
    d.icone(c.icone, accent, x + marge, y + marge, 44, 44, 18);
    const float badgeW = badgeBIOS(d, etat, lu, x + w - 8, y + marge + 12);
    d.texteAjuste(c.titre, 2, blanc, 0, x + marge + 60, y + marge, w - 2 * marge - 76 - badgeW, 44,
                  16);
    d.texteMulti(c.texte, 0, pale, 0, x + marge, y + marge + 58, w - 2 * marge, 72, 12.5F);
    return y + hauteurCarteBIOS - marge - 20;
}

void carteCheck(dessin& d, const carteBIOS& c, const etatBIOS& e, float x, float y, float w) {
    const float bas = cadreCarte(d, c, x, y, w, e.etat, biosLu.lus);
    if (!biosLu.lus || e.detail.empty()) return;
    const std::vector<valeurFormat> nombres(e.nombres.begin(), e.nombres.end());
    d.texte(formater(tr(e.detail), nombres), 1, e.etat == 2 ? ambre : blanc, 0, x + marge, bas,
            w - 2 * marge, 20, 12.5F);
}

void carteVentilateurs(dessin& d, float x, float y, float w) {
    const auto mode = modeVentilo();
    const bool bien = ventilationSuffisante(mode, vitesseVentilo());
    const float bas = cadreCarte(d, cartes[3], x, y, w, bien ? 1 : 2, true);
    const std::string lien = tr("Carte graphique : mode « ") + tr(titreModeVentilo(mode)) +
                             tr(" » dans l'onglet VENTILATEUR") + "  →";
    const float largeurLien = d.mesure(lien, 2, false, 4000, 12.5F).w;
    d.texte(lien, 2, accent, 0, x + marge, bas, largeurLien + 4, 20, 12.5F);
    zoneClic(
        "biosVers ventilo", [] { choisirOngletOC(ongletVentilateur); }, x + marge, bas,
        largeurLien + 4, 20);
}
}  // namespace

bool ventilationSuffisante(const std::string& mode, std::int32_t vitesseFixe) {
    if (mode == "equilibre" || mode == "performance") return true;
    return mode == "fixe" && vitesseFixe >= 60;
}

float badgeBIOS(dessin& d, int etat, bool lu, float droite, float y) {
    struct forme {
        const char* texte;
        Couleur couleur;
    };
    const forme f = !lu         ? forme{"Vérification…", terne}
                    : etat == 1 ? forme{"Activé", vert}
                    : etat == 2 ? forme{"À modifier", ambre}
                                : forme{"Impossible à vérifier", terne};
    const float w = 16 + d.mesure(f.texte, 1, false, 4000, 11).w;
    badge(d, f.texte, f.couleur, droite - 16 - w, y);
    return w;
}

float assistantBIOS(dessin& d, float x, float y, float largeur) {
    lireBIOS();
    constexpr const char* intro =
        "Ces réglages se trouvent dans le BIOS : Windows ne peut pas les changer, donc aucun "
        "logiciel ne peut le faire à ta place. Vellumtide vérifie s'ils sont activés et peut "
        "redémarrer ton PC directement dans le BIOS.";
    d.texteMulti(intro, 0, pale, 0, x, y, largeur - 280, 48, 13.5F);
    const bool possible = biosLu.lus && biosLu.uefi;
    bouton(d, "biosGo", "REDÉMARRER DANS LE BIOS", 0xE7E8, boutonPrincipal,
           possible ? std::function<void()>(redemarrerBIOS) : nullptr, x + largeur - 260, y, 260,
           44);
    const float w = (largeur - ecart) / 2;
    const std::array<const etatBIOS*, 3> etats{&biosLu.xmp, &biosLu.reBAR, &biosLu.demarrage};
    for (std::size_t i = 0; i < cartes.size(); ++i) {
        const float cx = x + static_cast<float>(i % 2) * (w + ecart);
        const float cy = y + hauteurIntro + static_cast<float>(i / 2) * (hauteurCarteBIOS + ecart);
        if (i < etats.size()) {
            carteCheck(d, cartes[i], *etats[i], cx, cy, w);
        } else {
            carteVentilateurs(d, cx, cy, w);
        }
    }
    const float rangees = static_cast<float>((cartes.size() + 1) / 2);
    return y + hauteurIntro + rangees * (hauteurCarteBIOS + ecart);
}
