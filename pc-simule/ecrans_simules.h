#pragma once
// The displays of the simulated PC: their gamma ramps and display modes. Every ramp written
// and every mode change asked for is recorded. A mode change is refused as Windows refuses
// it: a rate the output does not offer at its current resolution never applies.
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
    std::optional<std::string> moniteur = "Generic PnP Monitor";
    ModeAffichage actuel{1920, 1080, 60};
    // What the registry keeps: the mode a restart brings back.
    ModeAffichage enregistre{1920, 1080, 60};
    std::vector<ModeAffichage> modes{{1920, 1080, 60}};

    static RampeGamma rampeIdentite();
};

struct ChangementMode {
    std::string ecran;
    std::uint32_t frequence = 0;
    PorteeMode portee = PorteeMode::essai;
    std::int32_t code = 0;  // what the program was answered
};

class EcransSimules : public ServiceEcrans {
  public:
    // One display attached to the desktop, at the identity ramp.
    EcransSimules();

    std::optional<PeripheriqueAffichage> peripherique(std::uint32_t index) override;
    std::optional<RampeGamma> lireRampe(const std::string& ecran) override;
    bool ecrireRampe(const std::string& ecran, const RampeGamma& rampe) override;
    std::optional<std::string> moniteur(const std::string& ecran) override;
    std::optional<ModeAffichage> modeActuel(const std::string& ecran) override;
    std::optional<ModeAffichage> mode(const std::string& ecran, std::uint32_t index) override;
    std::int32_t changerFrequence(const std::string& ecran, std::uint32_t frequence,
                                  PorteeMode portee) override;

    // A gamer's desk: "\\.\DISPLAY1" at 60 Hz offering 144 Hz at the same resolution, and
    // "\\.\DISPLAY2" at 60 Hz offering more only at another resolution.
    static std::vector<EcranSimule> bureauJoueur();

    void definir(std::vector<EcranSimule> ecrans);
    std::vector<EcranSimule> ecrans() const;
    // The displays a ramp was written to, oldest first.
    std::vector<std::string> ecritures() const;
    std::vector<ChangementMode> changements() const;
    // Every display takes the mode its registry keeps, as at a restart.
    void redemarrer();

  private:
    EcranSimule* trouver(const std::string& nom);

    mutable std::mutex verrou_;
    std::vector<EcranSimule> ecrans_;
    std::vector<std::string> ecritures_;
    std::vector<ChangementMode> changements_;
};
