#include "screens/demarrage.h"

#include "interface/controles.h"
#include "interface/format.h"
#include "interface/pages.h"
#include "programme/demarrage.h"
#include "screens/rangee_outil.h"

#include <algorithm>

namespace {
constexpr float largeurNomMax = 752;

void rangee(dessin& d, int i, const ProgrammeDemarrage& p, float y) {
    rangeeOutil(
        d, formater("dem:%d", {i}), [i] { basculerDemarrage(i); }, y);
    const float n = std::min(largeurNomMax, d.mesureTelle(p.Nom, 1, false, 4000, 15).w + 4);
    d.texteTel(p.Nom, 1, 0xFFF4F2FA, 0, 140, y + 13, n, 24, 15);
    badge(d, p.Lieu, 0xFFB9B4D6, 148 + n, y + 15);
    d.texteTel(p.Commande, 0, 0xFF6E6886, 0, 140, y + 40, 1042, 22, 12);
    interrupteur(d, formater("dem:%s:%d", {p.Nom, p.Source}), p.Actif, false, 1220, y + 25);
}
}  // namespace

void pageDemarrage(dessin& d) {
    entete(d, "Démarrage");
    bouton(d, "actualiser", "Actualiser", 0xE72C, boutonSecondaire, actualiserDemarrage, 1148, 58,
           140, 40);
    float y = debutDefilement(d);
    if (programmesDemarrage.empty()) {
        d.arrondi(0xFF16121F, 116, y, 1172, 90, 16);
        d.texte("Aucun programme ne se lance au démarrage.", 1, 0xFFB9B4D6, 1, 116, y, 1172, 90,
                15);
        y += 100;
    }
    for (std::size_t i = 0; i < programmesDemarrage.size(); ++i) {
        rangee(d, static_cast<int>(i), programmesDemarrage[i], y);
        y += 84;
    }
    finDefilement(d, y);
}
