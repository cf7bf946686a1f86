#include "screens/carte_partie.h"

#include "core/donnees.h"
#include "core/texte.h"
#include "games/partie.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/palette.h"
#include "interface/ui.h"
#include "programme/partie.h"

namespace {
using palette::accent;
using palette::blanc;
using palette::gris;
using palette::pale;
using palette::terne;
using palette::vert;

struct etiquette {
    std::string texte;
    Couleur couleur;
};

etiquette etatPartie(bool actif) {
    if (!actif) return {"DÉSACTIVÉ", gris};
    std::string jeu = jeuEnCours();
    if (jeu.empty()) return {"EN ATTENTE D'UN JEU", terne};
    if (jeu.ends_with(".exe")) jeu.resize(jeu.size() - 4);
    return {formater(tr("ACTIF · %s"), {majuscules(jeu)}), vert};
}
}  // namespace

float carteModePartie(dessin& d, float x, float y, float w) {
    const bool actif = modePartieActif();
    const float survol =
        zoneClic("modePartie", basculerModePartie, x + w - 24 - 60, y + 39, 60, 34);
    carteSurvol(d, x, y, w, 112, 16, survol);
    d.arrondi(0x308B5CF6, x + 24, y + 26, 60, 60, 16);
    d.icone(0xE7FC, accent, x + 24, y + 26, 60, 60, 24);
    d.texte("Mode partie", 1, blanc, 0, x + 102, y + 22, 400, 28, 17);
    const auto etat = etatPartie(actif);
    badge(d, etat.texte, etat.couleur, x + 102 + d.avance("Mode partie", 1, 17) + 12, y + 26);
    d.texteMulti(
        "Pendant tes parties, les navigateurs, launchers et logiciels de fond passent en "
        "priorité basse pour laisser le processeur au jeu. Rien n'est fermé, tout revient à la "
        "normale quand le jeu se ferme.",
        0, pale, 0, x + 102, y + 52, w - 220, 50, 12.5F);
    interrupteur(d, "modePartie", actif, false, x + w - 24 - 52, y + 44);
    return y + 112 + 20;
}
