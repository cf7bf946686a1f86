#include "programme/jaquettes.h"

#include "games/jeuximages.h"
#include "interface/tache.h"
#include "interface/ui.h"

const Image* imageJeu(const Jeu& jeu, const std::string& fichier) {
    const auto cherchee = jaquettes().image(jeu, fichier);
    if (cherchee.demarrer) {
        enArrierePlan([]() -> etapeResultat {
            jaquettes().chercherEnAttente([] { surUI(redessiner); });
            return {};
        });
    }
    return cherchee.image;
}
