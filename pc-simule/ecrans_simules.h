#pragma once
// The displays of the simulated PC and their gamma ramps; every ramp written is recorded.
#include "plateforme/ecrans.h"

#include <mutex>
#include <string>
#include <vector>

struct EcranSimule {
    std::string nom;
    std::uint32_t drapeaux = 1;  // attached to the desktop
    bool contexte = true;        // a device context can be made for it
    bool gamma = true;           // it has a gamma ramp
    RampeGamma rampe = rampeIdentite();

    static RampeGamma rampeIdentite();
};

class EcransSimules : public ServiceEcrans {
  public:
    // One display attached to the desktop, at the identity ramp.
    EcransSimules();

    std::optional<PeripheriqueAffichage> peripherique(std::uint32_t index) override;
    std::optional<RampeGamma> lireRampe(const std::string& ecran) override;
    bool ecrireRampe(const std::string& ecran, const RampeGamma& rampe) override;

    void definir(std::vector<EcranSimule> ecrans);
    std::vector<EcranSimule> ecrans() const;
    // The displays a ramp was written to, oldest first.
    std::vector<std::string> ecritures() const;

  private:
    EcranSimule* trouver(const std::string& nom);

    mutable std::mutex verrou_;
    std::vector<EcranSimule> ecrans_;
    std::vector<std::string> ecritures_;
};
