#include "programme/jaquettes.h"

#include "core/win32.h"
#include "games/jeuximages.h"
#include "interface/tache.h"
#include "interface/ui.h"

#include <cmath>

tailleVignette vignetteDe(float w, float h) {
    return {static_cast<int>(std::lround(w * echelle)), static_cast<int>(std::lround(h * echelle))};
}

const Image* imageJeu(const Jeu& jeu, const std::string& fichier, float w, float h) {
    const auto cherchee = jaquettes().image(jeu, fichier, vignetteDe(w, h));
    if (cherchee.demarrer) {
        enArrierePlan([]() -> etapeResultat {
            jaquettes().chercherEnAttente([] { surUI(redessiner); });
            return {};
        });
    }
    return cherchee.image;
}
