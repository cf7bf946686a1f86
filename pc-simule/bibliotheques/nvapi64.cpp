// nvapi64.dll of the simulated PC: the simulated driver behind the real library's one export.
// Every call works on the stand-ins' state file, so the card keeps its settings, offsets and
// fans between runs and other programs see what the program changed. A file "faute-pilote"
// beside the state makes the next read of the coolers' status fault inside the library, as a
// broken driver does; the file goes with that one fault.
#include "chemin_natif.h"
#include "gpu/nvapi.h"
#include "nvapi_simule.h"
#include "substitut.h"

#include <cstdint>
#include <filesystem>
#include <mutex>

namespace {
// Initialisation belongs to the process that loaded the library, not to the card.
ProcessusNvidia processus;

void fauteSiDemandee(std::uint32_t identifiant) {
    if (identifiant != fnNV::etatVentilateurs) return;
    const auto marque = cheminNatif(cheminEtatSimule()).parent_path() / "faute-pilote";
    std::error_code erreur;
    if (!std::filesystem::remove(marque, erreur)) return;
    volatile int* nulle = nullptr;
    *nulle = 0;
}

std::int32_t repondre(std::uint32_t identifiant, const MotsNvidia& mots) {
    fauteSiDemandee(identifiant);
    std::int32_t statut = statutNV::erreur;
    const bool enregistre = modifierEtatSimule(cheminEtatSimule(), [&](json& etat) {
        statut = appelNvidia(etat, processus, identifiant, mots);
    });
    return enregistre ? statut : statutNV::erreur;
}
}  // namespace

extern "C" __declspec(dllexport) std::uintptr_t nvapi_QueryInterface(std::uint32_t identifiant) {
    static std::once_flag installe;
    std::call_once(installe, [] { definirRepondeurNvidia(&processus, repondre); });
    return requeteNvidiaSimulee(identifiant);
}
