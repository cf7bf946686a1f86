#include "programme/tic.h"

#include "diagnostics/systeme.h"
#include "plateforme/plateforme.h"

void chaqueSeconde() {
    mesures.cpu = utilisationCPU();
    if (auto memoire = plateforme().systeme->memoire()) {
        mesures.chargeMemoire = memoire->chargePourcent;
        mesures.memoireTotale = memoire->totalPhysique;
        mesures.memoireDisponible = memoire->disponiblePhysique;
    }
    majHistorique();
    const auto espace = disque();
    mesures.disqueLibre = espace.libre;
    mesures.disqueTotal = espace.total;
}
