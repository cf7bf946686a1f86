/*
 * Switches and draws pages through tables indexed by page number, and draws the header they can
 * share.
 */
#include "interface/pages.h"

#include "core/texte.h"
#include "interface/langue.h"
#include "interface/ui.h"

void allerPage(int page) {
    // Runs before the number changes: the hook still sees the page being left.
    if (auto arrivee = arriveesPages[static_cast<std::size_t>(page)]) arrivee();
    if (page != ui.pageCourante) {
        ui.pageCourante = page;
        // Restarts the fade that dessinerPageEtFondu lays over the page.
        ui.valeursAnim["transition"] = 0;
    }
    redessiner();
}

void dessinerPage(dessin& d) { pages[static_cast<std::size_t>(ui.pageCourante)].dessiner(d); }

void entete(dessin& d, const std::string& titre) {
    const std::string texte = majuscules(tr(titre));
    const float largeur = d.mesure(texte, 1, false, 0, 15.5F).w;
    d.texte(texte, 1, 0xFFF4F2FA, 0, 116, 58, largeur + 4, 34, 15.5F);
    d.arrondi(0xFF8B5CF6, 116, 98, largeur, 3, 1.5F);
    d.ligne(0x10FFFFFF, 116, 112, 1288, 112, 1);
}
