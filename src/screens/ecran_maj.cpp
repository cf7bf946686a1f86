#include "screens/ecran_maj.h"

#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/palette.h"
#include "interface/ui.h"
#include "interface/unites.h"
#include "plateforme/plateforme.h"
#include "programme/maj.h"

#include <algorithm>
#include <cmath>

void (*const dessinerEcranExclusif)(dessin&) = dessinerEcranMaj;

namespace {
constexpr Couleur fondMaj = 0xFF0B0911;

void carteMaj(dessin& d, float x, char32_t glyphe, const char* titre, const char* texte) {
    d.arrondi(0xFF15121E, x, 346, 362, 118, 16);
    d.contour(0x14FFFFFF, x, 346, 362, 118, 16, 1);
    d.arrondi(alpha(palette::accent, 0x26), x + 24, 370, 44, 44, 12);
    d.icone(glyphe, palette::accent, x + 24, 370, 44, 44, 18);
    d.texte(titre, 2, palette::blanc, 0, x + 24, 420, 314, 20, 14);
    d.texte(texte, 0, palette::gris, 0, x + 24, 440, 314, 18, 12.5F);
}

void enTeteMaj(dessin& d, const infoMaj& info) {
    d.remplir(fondMaj, 0, 0, 1320, 840);
    d.arrondiDegradeV(0xFF1F1238, fondMaj, 0, 0, 1320, 360, 0);
    d.cercle(alpha(palette::accent, 0x14), 660, 112, 64);
    d.cercle(alpha(palette::accent, 0x22), 660, 112, 46);
    if (auto* f = plateforme().fenetre.get()) d.image(f->logo(), 612, 64, 96, 96);
    const auto pastille = formater(tr("NOUVELLE VERSION · BUILD %d"), {info.Build});
    const float w = d.avance(pastille, 2, 11.5F) + 32;
    d.arrondi(alpha(palette::accent, 0x24), 660 - w / 2, 161, w, 30, 15);
    d.texte(pastille, 2, palette::accent, 1, 660 - w / 2, 161, w, 30, 11.5F);
    d.texte("Une mise à jour est prête", 2, palette::blanc, 1, 0, 200, 1320, 48, 40);
    d.texte("Installe-la pour continuer à utiliser Vellumtide.", 0, palette::gris, 1, 0, 272, 1320,
            24, 15.5F);
    carteMaj(d, 290, 0xE713, "Réglages conservés", "Tes optimisations restent");
    carteMaj(d, 668, 0xE72C, "Redémarrage auto", "Prêt en quelques secondes");
}

void installationMaj(dessin& d) {
    ui.angleOccupe = std::fmod(ui.angleOccupe + 400 * ui.dureeImage, 360.0F);
    d.arc(0xFF2C2638, 660, 520, 16, 0, 360, 4);
    d.arc(palette::accent, 660, 520, 16, ui.angleOccupe, 100, 4);
    d.texte("Installation… Vellumtide va redémarrer.", 1, palette::pale, 1, 0, 548, 1320, 24, 14);
    ui.animEnCours = true;
}

void progressionMaj(dessin& d, const infoMaj& info, std::int64_t recus) {
    const float brute =
        info.Taille > 0
            ? std::clamp(static_cast<float>(recus) / static_cast<float>(info.Taille), 0.0F, 1.0F)
            : 0.0F;
    const float p = anim("majProgres", brute);
    d.texte("Téléchargement de la mise à jour…", 1, palette::blanc, 0, 290, 500, 500, 24, 14);
    d.texte(formater("%d%%", {static_cast<int>(std::lround(brute * 100))}), 2, palette::blanc, 2,
            830, 500, 200, 24, 14);
    d.arrondi(0xFF2C2638, 290, 536, 740, 12, 6);
    if (p > 0) d.arrondiDegrade(0xFFA78BFA, 0xFF6D28D9, 290, 536, 740 * p, 12, 6);
    const auto total = static_cast<std::uint64_t>(std::max<std::int64_t>(info.Taille, 0));
    const auto fait = static_cast<std::uint64_t>(std::max<std::int64_t>(recus, 0));
    d.texte(formater("%s / %s", {taille(fait), taille(total)}), 0, palette::gris, 0, 290, 556, 740,
            20, 12.5F);
    ui.animEnCours = true;
}

void attenteMaj(dessin& d, const etatMaj& m) {
    bouton(d, "installerMaj", "INSTALLER LA MISE À JOUR", 0xE896, boutonPrincipal, installerMaj,
           290, 500, 740, 58);
    if (m.etat == "erreur") {
        d.texte(m.erreur, 1, palette::rouge, 1, 0, 560, 1320, 20, 13.5F);
    } else if (m.connue->Taille > 0) {
        const auto texte = formater(tr("%s à télécharger · Vellumtide redémarre tout seul"),
                                    {taille(static_cast<std::uint64_t>(m.connue->Taille))});
        d.texte(texte, 0, palette::terne, 1, 0, 560, 1320, 20, 13);
    }
}
}  // namespace

void dessinerEcranMaj(dessin& d) {
    const auto& m = majUI();
    if (!m.connue) return;
    enTeteMaj(d, *m.connue);
    if (m.etat == "installation") {
        installationMaj(d);
    } else if (m.etat == "telechargement") {
        progressionMaj(d, *m.connue, m.recus.load());
    } else {
        attenteMaj(d, m);
    }
}
