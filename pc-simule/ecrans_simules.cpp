#include "ecrans_simules.h"

#include <algorithm>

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

std::optional<std::string> EcransSimules::moniteur(const std::string& ecran) {
    std::lock_guard garde(verrou_);
    const auto* e = trouver(ecran);
    if (!e) return std::nullopt;
    return e->moniteur;
}

std::optional<ModeAffichage> EcransSimules::modeActuel(const std::string& ecran) {
    std::lock_guard garde(verrou_);
    const auto* e = trouver(ecran);
    if (!e) return std::nullopt;
    return e->actuel;
}

std::optional<ModeAffichage> EcransSimules::mode(const std::string& ecran, std::uint32_t index) {
    std::lock_guard garde(verrou_);
    const auto* e = trouver(ecran);
    if (!e || index >= e->modes.size()) return std::nullopt;
    return e->modes[index];
}

std::int32_t EcransSimules::changerFrequence(const std::string& ecran, std::uint32_t frequence,
                                             PorteeMode portee) {
    std::lock_guard garde(verrou_);
    auto* e = trouver(ecran);
    std::int32_t code = codeMode::reussi;
    if (!e) {
        code = codeMode::parametreRefuse;
    } else {
        const ModeAffichage voulu{e->actuel.largeur, e->actuel.hauteur, frequence};
        if (std::find(e->modes.begin(), e->modes.end(), voulu) == e->modes.end()) {
            code = codeMode::modeRefuse;
        } else if (portee != PorteeMode::essai) {
            e->actuel = voulu;
            if (portee == PorteeMode::registre) e->enregistre = voulu;
        }
    }
    changements_.push_back({ecran, frequence, portee, code});
    return code;
}

std::vector<ChangementMode> EcransSimules::changements() const {
    std::lock_guard garde(verrou_);
    return changements_;
}

void EcransSimules::redemarrer() {
    std::lock_guard garde(verrou_);
    for (auto& e : ecrans_) e.actuel = e.enregistre;
}

std::vector<EcranSimule> EcransSimules::bureauJoueur() {
    EcranSimule rapide{R"(\\.\DISPLAY1)"};
    rapide.moniteur = "AOC 24G2";
    rapide.modes = {{1920, 1080, 60}, {1920, 1080, 120}, {1920, 1080, 144}, {1280, 720, 60}};
    EcranSimule bureau{R"(\\.\DISPLAY2)"};
    bureau.modes = {{1920, 1080, 60}, {1280, 1024, 60}, {1280, 1024, 75}};
    return {rapide, bureau};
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
