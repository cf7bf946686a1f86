#include "screens/jeux.h"

#include "core/texte.h"
#include "interface/cache_defilement.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/palette.h"
#include "interface/ui.h"
#include "programme/jaquettes.h"
#include "programme/jeux.h"
#include "screens/couverture.h"
#include "screens/fiche_jeu.h"

#include <cmath>

namespace {
constexpr int parRangee = 5;
constexpr float largeurTuile = 218.4F;
constexpr float hauteurTuile = 327.6F;
constexpr float pasColonne = 238.4F;
constexpr float pasRangee = 391.6F;
constexpr float hauteurZone = 371.6F;
using palette::accent;
using palette::blanc;
constexpr Couleur vertOptimise = 0xFF4ADE80;

void titre(dessin& d) {
    const std::string texte =
        jeuxAffiches.charge
            ? formater(tr("MES JEUX (%d)"), {static_cast<int>(jeuxAffiches.jeux.size())})
            : std::string("MES JEUX");
    entete(d, texte);
    if (!jeuxAffiches.recherche) return;
    const float x = 116 + d.mesure(majuscules(tr(texte)), 1, false, 0, 15.5F).w + 28;
    const float angle = std::fmod(static_cast<float>(maintenant()) * 400, 360.0F);
    d.arc(0xFF2C2638, x, 75, 8, 0, 360, 3);
    d.arcDegrade(accent, 0xFF8B5CF6, x, 75, 8, angle, 100, 3);
    d.texte("Recherche de tous tes jeux sur le PC…", 0, 0xFFB9B4D6, 0, x + 18, 58, 420, 34, 13);
    ui.animEnCours = true;
}

void pastilleOptimise(dessin& d, float x, float y) {
    const float w = 34 + d.mesure("Optimisé", 1, false, 4000, 11.5F).w;
    d.arrondi(0xD90F0C16, x + 10, y + 10, w, 26, 13);
    d.icone(0xE73E, vertOptimise, x + 18, y + 10, 14, 26, 11);
    d.texte("Optimisé", 1, vertOptimise, 0, x + 36, y + 10, w - 30, 26, 11.5F);
}

void grille(dessin& d, float haut) {
    for (std::size_t i = 0; i < jeuxAffiches.jeux.size(); ++i) {
        const float x = 116 + pasColonne * static_cast<float>(i % parRangee);
        const float y = haut + pasRangee * static_cast<float>(i / parRangee);
        if (horsVue(y, hauteurZone)) continue;
        const Jeu& jeu = jeuxAffiches.jeux[i];
        const refJeu ref = refDe(jeu);
        const float survol = zoneClic(
            "jeu:" + ref.chemin, [ref] { ouvrirFiche(ref); }, x, y, largeurTuile, hauteurZone);
        tuileJeu(d, jeu, x, y, largeurTuile, hauteurTuile, survol);
        const auto& actifs = jeuxAffiches.etats[i].actif;
        if (actifs[0] && actifs[1] && actifs[2]) pastilleOptimise(d, x, y);
        d.texteTel(jeu.Nom, 1, melange(blanc, accent, survol), 0, x + 2, y + hauteurTuile + 10,
                   largeurTuile - 4, 22, 13.5F);
    }
}
}  // namespace

void tuileJeu(dessin& d, const Jeu& jeu, float x, float y, float w, float h, float survol) {
    if (const Image* couverture = imageJeu(jeu, "library_600x900.jpg", w, h)) {
        imageCouverture(d, couverture, x, y, w, h, 14);
    } else {
        d.arrondiDegradeV(0xFF241D33, 0xFF120F19, x, y, w, h, 14);
        d.texteTel(majuscules(premierCaractere(jeu.Nom)), 2, alpha(accent, 0x70), 1, x,
                   y + h / 2 - 88, w, 84, 56);
        d.texteMultiTel(jeu.Nom, 1, 0xFFB9B4D6, 1, x + 14, y + h / 2 + 6, w - 28, h / 2 - 20, 14);
    }
    d.contour(melange(0x1AFFFFFF, accent, survol), x + 0.75F, y + 0.75F, w - 1.5F, h - 1.5F, 14,
              1.5F);
}

void pageJeux(dessin& d) {
    if (!fiche.ouverte.chemin.empty()) {
        ficheJeu(d);
        return;
    }
    if (!jeuxAffiches.charge && !jeuxAffiches.chargementLance && !ui.occupe) chargerJeux();
    rechercheAutoJeux();
    titre(d);
    bouton(d, "ajoutJeu", "Ajouter un jeu", 0xE710, boutonSecondaire, ajouterJeu, 838, 58, 180, 40);
    const bool possible = jeuxAffiches.charge && !jeuxAffiches.jeux.empty();
    bouton(d, "jeuxTous", "OPTIMISER TOUS MES JEUX", 0xE945, boutonPrincipal,
           possible ? std::function<void()>(optimiserTousLesJeux) : nullptr, 1028, 58, 260, 40);
    const float haut = debutDefilement(d);
    if (!possible) {
        d.texte(jeuxAffiches.charge
                    ? "Aucun jeu trouvé automatiquement. Ajoute-le avec « Ajouter un jeu »."
                    : "Recherche de tes jeux…",
                1, 0xFF6E6886, 1, 116, haut + 20, 1172, 30, 14);
        finDefilement(d, haut + 50);
        return;
    }
    grille(d, haut);
    const auto rangees = (jeuxAffiches.jeux.size() + parRangee - 1) / parRangee;
    finDefilement(d, haut + pasRangee * static_cast<float>(rangees) + 10);
}
