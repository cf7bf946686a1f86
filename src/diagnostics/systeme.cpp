#include "diagnostics/systeme.h"

#include "plateforme/plateforme.h"

#include <algorithm>

Mesures mesures;

namespace {
constexpr std::size_t longueurHistorique = 60;

struct TempsPrecedents {
    std::uint64_t inactif = 0;
    std::uint64_t total = 0;
} precedents;
}  // namespace

double utilisationCPU() {
    const auto temps = plateforme().systeme->tempsSysteme();
    if (!temps) return 0;
    const std::uint64_t total = temps->noyau + temps->utilisateur;
    const std::uint64_t dTotal = total - precedents.total;
    const std::uint64_t dInactif = temps->inactif - precedents.inactif;
    const bool mesurable = total != precedents.total && dTotal >= dInactif;
    precedents = {temps->inactif, total};
    if (!mesurable) return 0;
    return 100.0 * static_cast<double>(dTotal - dInactif) / static_cast<double>(dTotal);
}

EspaceDisque disque() {
    std::string racine = plateforme().systeme->variable("SystemDrive") + "\\";
    if (racine.size() < 3) racine = "C:\\";
    return plateforme().systeme->espaceDisque(racine).value_or(EspaceDisque{});
}

std::vector<float> ajouterHist(std::vector<float> historique, float valeur) {
    historique.push_back(std::clamp(valeur, 0.0f, 100.0f));
    if (historique.size() > longueurHistorique) {
        historique.erase(historique.begin(),
                         historique.end() - static_cast<std::ptrdiff_t>(longueurHistorique));
    }
    return historique;
}

void majHistorique() {
    mesures.histCPU = ajouterHist(std::move(mesures.histCPU), static_cast<float>(mesures.cpu));
    mesures.histRAM =
        ajouterHist(std::move(mesures.histRAM), static_cast<float>(mesures.chargeMemoire));
    if (mesures.gpu) {
        mesures.histGPU = ajouterHist(std::move(mesures.histGPU), static_cast<float>(*mesures.gpu));
    }
}
