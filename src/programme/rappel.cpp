#include "programme/rappel.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "interface/modale.h"

void rappelFermeture() {
    if (globales.demarrage || !modeDev.empty()) return;
    if (compterLancement() % 5 == 2) modaleRappel();
}

void modaleRappel() {
    ouvrirModale(true, "TU AS FERMÉ VELLUMTIDE ?",
                 "Quand tu fermes complètement Vellumtide, ton overclock et le mode partie sont "
                 "désactivés. Garde-le ouvert (réduit dans la barre des tâches) pendant tes "
                 "sessions de jeu !",
                 0, 0, {{"J'AI COMPRIS !", true, false, nullptr}});
}
