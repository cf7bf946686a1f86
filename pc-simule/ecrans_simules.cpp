#include "ecrans_simules.h"

RampeGamma EcranSimule::rampeIdentite() {
    RampeGamma rampe{};
    for (std::size_t i = 0; i < rampe.size(); ++i) {
        rampe[i] = static_cast<std::uint16_t>(i % 256 * 257);
    }
    return rampe;
}

EcransSimules::EcransSimules() : ecrans_{{R"(\\.\DISPLAY1)"}} {}

std::optional<PeripheriqueAffichage> EcransSimules::peripherique(std::uint32_t index) {
    std::lock_guard garde(verrou_);
    if (index >= ecrans_.size()) return std::nullopt;
    return PeripheriqueAffichage{ecrans_[index].nom, ecrans_[index].drapeaux};
}

std::optional<RampeGamma> EcransSimules::lireRampe(const std::string& ecran) {
    std::lock_guard garde(verrou_);
    const auto* e = trouver(ecran);
    if (!e || !e->contexte || !e->gamma) return std::nullopt;
    return e->rampe;
}

bool EcransSimules::ecrireRampe(const std::string& ecran, const RampeGamma& rampe) {
    std::lock_guard garde(verrou_);
    auto* e = trouver(ecran);
    if (!e || !e->contexte || !e->gamma) return false;
    e->rampe = rampe;
    ecritures_.push_back(ecran);
    return true;
}

void EcransSimules::definir(std::vector<EcranSimule> ecrans) {
    std::lock_guard garde(verrou_);
    ecrans_ = std::move(ecrans);
}

std::vector<EcranSimule> EcransSimules::ecrans() const {
    std::lock_guard garde(verrou_);
    return ecrans_;
}

std::vector<std::string> EcransSimules::ecritures() const {
    std::lock_guard garde(verrou_);
    return ecritures_;
}

EcranSimule* EcransSimules::trouver(const std::string& nom) {
    for (auto& e : ecrans_) {
        if (e.nom == nom) return &e;
    }
    return nullptr;
}
