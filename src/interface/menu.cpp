#include "interface/menu.h"

#include "core/texte.h"
#include "core/win32.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "interface/utilisateur.h"
#include "plateforme/plateforme.h"
#include "settings/reglages.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double dureeOuverture = 0.2;
constexpr float largeurFermee = 84;
constexpr float ouvertureEnPlus = 172;

constexpr std::string_view nomProduit = "Vellumtide";
constexpr std::size_t coupureNom = 6;

std::string espacees(const std::string& mot) {
    std::string resultat;
    for (char c : mot) {
        if (!resultat.empty()) resultat += ' ';
        resultat += c;
    }
    return resultat;
}

// Alpha of the open menu's texts: they appear over the last part of the opening.
float alphaApparition(float o, float seuil) { return (o - seuil) * 255 / (1 - seuil); }

// From `de`, where the buffer already holds the same pixels. The plain fill, which only
// shows through the gradient's edge, starts two pixels further, where the gradient covers
// it whole.
void dessinerFondMenu(dessin& d, float de, float b) {
    const float plein = de > 0 ? std::max(largeurFermee, de + 2 / echelle) : largeurFermee;
    d.remplir(0xFF0B0911, plein, 0, b - plein, 840);
    d.arrondiDegradeV(0xFF110E19, 0xFF0C0A12, de, 0, b - de, 840, 0);
}

void dessinerLogo(dessin& d) {
    if (auto* f = plateforme().fenetre.get()) d.image(f->logo(), 12, 16, 60, 60);
}

void dessinerFondOuvert(dessin& d, float o, float b) {
    dessinerFondMenu(d, ui.fondMenuPose, b);
    if (ui.fondMenuPose <= 0) dessinerLogo(d);
    d.ligne(0x10FFFFFF, b - 0.5F, 0, b - 0.5F, 840, 1);
    zoneClic("menuFond", nullptr, 0, 0, b, 840);
    if (o <= 0.3F) return;
    const float a = alphaApparition(o, 0.3F);
    d.clip(0, 0, b, 840);
    d.texte(majuscules(nomProduit.substr(0, coupureNom)), 4, alpha(0xF4F2FA, a), 0, 80, 20, 170, 30,
            25);
    d.texte(espacees(majuscules(nomProduit.substr(coupureNom))), 2, alpha(0xA78BFA, a), 0, 82, 48,
            170, 18, 12.5F);
    d.declip();
}

void dessinerEntree(dessin& d, int i, float ys, float b, float a) {
    const float y = 112.0F + 54.0F * static_cast<float>(i);
    const float h = zoneClic(
        formater("nav%d", {i}), [i] { allerPage(i); }, 14, y, b - 28, 46);
    const float m = 1 - std::min(std::fabs(ys - y) / 54, 1.0F);
    if (h > 0.01F && i != ui.pageCourante) d.arrondi(alpha(0xFFFFFF, 9 * h), 14, y, b - 28, 46, 12);
    d.icone(pages[static_cast<std::size_t>(i)].icone, melange(0xFFB9B4D6, 0xFFA78BFA, m), 14, y, 56,
            46, 19);
    if (a <= 0) return;
    const Couleur c = melange(0xFFB9B4D6, 0xFFF4F2FA, std::max(m, h));
    d.texteTel(majuscules(tr(pages[static_cast<std::size_t>(i)].libelle)), 1, alpha(c, a), 0, 80, y,
               156, 46, 15);
}

void dessinerPied(dessin& d, float a) {
    d.arrondiDegrade(0xFF2E2642, 0xFF1A1524, 18, 758, 48, 48, 24);
    d.contour(0x22FFFFFF, 18.5F, 758.5F, 47, 47, 23.5F, 1);
    const std::string& nom = libelleUtilisateur();
    d.texteTel(majuscules(premierCaractere(nom)), 2, 0xFFF4F2FA, 1, 18, 758, 48, 48, 19);
    if (a <= 0) return;
    d.texteTel(nom, 2, alpha(0xF4F2FA, a), 0, 78, 760, 156, 24, 15);
    d.texte(formater(tr("Optimisé à %d %%"), {static_cast<int>(scoreOptimisation() + 0.5F)}), 1,
            alpha(0xA78BFA, a), 0, 78, 782, 156, 20, 12.5F);
}
}  // namespace

float animMenu() {
    const float cible = ui.menuSurvole && !ui.modaleCourante ? 1.0F : 0.0F;
    float& ouvert = ui.valeursAnim["menuOuvert"];
    const double t = maintenant();
    if (cible != ui.menuCible || ui.menuChangement < 0) {
        if (cible != ui.menuCible) ui.menuDepart = ouvert;
        ui.menuCible = cible;
        ui.menuChangement = t;
    }
    const double f = std::min((t - ui.menuChangement) / dureeOuverture, 1.0);
    if (f < 1) {
        ui.animEnCours = true;
        ui.autreAnim = true;
        ui.changement = true;
    }
    const auto reste = static_cast<float>(1 - f);
    ouvert = ui.menuDepart + (cible - ui.menuDepart) * (1 - reste * reste * reste);
    return ouvert;
}

bool menuEnMouvement() {
    return ui.valeursAnim["menuOuvert"] != ui.menuCible ||
           maintenant() - ui.menuChangement < dureeOuverture;
}

float largeurMenuActuelle() {
    return largeurFermee + ouvertureEnPlus * ui.valeursAnim["menuOuvert"];
}

void dessinerMenu(dessin& d) {
    const float o = animMenu();
    const float b = largeurFermee + ouvertureEnPlus * o;
    if (o > 0.001F) dessinerFondOuvert(d, o, b);
    d.ligne(0x10FFFFFF, 16, 92.5F, b - 16, 92.5F, 1);
    const float ys = animV("navY", 112.0F + 54.0F * static_cast<float>(ui.pageCourante), 20, 0.2F);
    d.arrondi(0x2A8B5CF6, 14, ys, b - 28, 46, 12);
    d.contour(0x90A78BFA, 14.5F, ys + 0.5F, b - 29, 45, 12, 1);
    const float a = o > 0.35F ? alphaApparition(o, 0.35F) : 0;
    d.clip(0, 0, b, 840);
    for (int i = 0; i < nombrePages; ++i) dessinerEntree(d, i, ys, b, a);
    dessinerPied(d, a);
    d.declip();
}

void poserFondMenu(Composition& c) {
    ui.fondMenuPose = 0;
    const float o = animMenu();
    if (o <= 0.001F) return;
    constexpr float ouverte = largeurFermee + ouvertureEnPlus;
    if (!ui.figee.fondMenu) {
        ui.figee.fondMenu = c.dessinerCalque(px(ouverte) + 2, px(840), false, [](Surface& s) {
            dessin d(s);
            dessinerFondMenu(d, 0, ouverte);
            dessinerLogo(d);
        });
        if (!ui.figee.fondMenu) return;
    }
    // The columns the moving edge leaves wholly covered; the two last are drawn again, over
    // the same pixels, so that no rounding leaves a gap.
    const int colonnes =
        static_cast<int>(std::floor((largeurFermee + ouvertureEnPlus * o) * echelle)) - 1;
    if (colonnes <= 2 || !c.copierCalque(colonnes)) return;
    ui.fondMenuPose = static_cast<float>(colonnes - 2) / echelle;
}

float scoreOptimisation() {
    const auto recommandes = std::count_if(infosAffichees.begin(), infosAffichees.end(),
                                           [](const InfoReglage& i) { return i.Recommande; });
    const auto actifs = std::count_if(infosAffichees.begin(), infosAffichees.end(),
                                      [](const InfoReglage& i) { return i.Recommande && i.Actif; });
    if (recommandes == 0) return 0;
    return 100.0F * static_cast<float>(actifs) / static_cast<float>(recommandes);
}
