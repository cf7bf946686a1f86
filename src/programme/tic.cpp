#include "programme/tic.h"

#include "diagnostics/echantillon_gpu.h"
#include "diagnostics/systeme.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"
#include "tools/turbo.h"

#include <memory>

namespace {
std::unique_ptr<EchantillonneurGPU> echantillonneurGPU;
}  // namespace

void oublierMesureGPU() { echantillonneurGPU.reset(); }

void chaqueSeconde() {
    mesures.cpu = utilisationCPU();
    if (auto memoire = plateforme().systeme->memoire()) {
        mesures.chargeMemoire = memoire->chargePourcent;
        mesures.memoireTotale = memoire->totalPhysique;
        mesures.memoireDisponible = memoire->disponiblePhysique;
    }
    if (!echantillonneurGPU) echantillonneurGPU = std::make_unique<EchantillonneurGPU>();
    mesures.gpu = echantillonneurGPU->releve();
    majHistorique();
    const auto espace = disque();
    mesures.disqueLibre = espace.libre;
    mesures.disqueTotal = espace.total;
    if (ui.pageCourante == numeroPage::optimisations) mesures.memoireVeille = memoireEnVeille();
}
