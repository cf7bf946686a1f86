#include "gpu/nvreglages.h"

#include "gpu/nvapi.h"
#include "gpu/reglage_nv.h"

namespace {
std::shared_ptr<Reglage> pilote(std::string id, std::string nom, std::string description,
                                bool recommande, std::uint32_t reglage, std::uint32_t valeur) {
    InfoReglage info;
    info.ID = std::move(id);
    info.Nom = std::move(nom);
    info.Description = std::move(description);
    info.Categorie = "nvidia";
    info.Recommande = recommande;
    return std::make_shared<reglageNV>(std::move(info), reglage, valeur);
}
}  // namespace

listeReglages reglagesNVIDIA() {
    if (!nvidiaDispo()) return {};
    return {
        pilote("nv-perf-max", "Mode d'alimentation : performances maximales",
               "La carte graphique ne baisse plus sa fréquence entre deux images.", true,
               0x1057EB71, 1),
        pilote("nv-shader-cache", "Cache des shaders illimité",
               "Les shaders compilés sont gardés : moins de saccades au chargement des maps.", true,
               0x00AC8497, 0xFFFFFFFF),
        pilote("nv-textures", "Filtrage des textures : hautes performances",
               "Textures un peu moins fines au loin, en échange de quelques FPS.", false,
               0x00CE2691, 20),
        pilote("nv-multithread", "Optimisation multithread",
               "Répartit le travail du pilote sur plusieurs cœurs (jeux OpenGL).", false,
               0x20C1221E, 1),
    };
}

listeReglages catalogueEtNVIDIA() {
    auto liste = catalogue();
    for (auto& r : reglagesNVIDIA()) liste.push_back(std::move(r));
    return liste;
}
