#pragma once
// The facts the quick checks read: the screens with their refresh rates, memory, memory
// integrity, battery, power plan and the system disk's type. Collected on a worker.
#include "plateforme/ecrans.h"
#include "plateforme/resultat.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct Ecran {
    std::string Peripherique;  // "\\.\DISPLAY1"
    std::string Nom;
    int Larg = 0;
    int Haut = 0;
    int Hz = 0;
    int HzMax = 0;  // the highest rate offered at the current resolution, at least Hz
};

struct InfosDiag {
    std::vector<Ecran> Ecrans;
    int RAMVitesse = 0;
    int RAMConfig = 0;  // MT/s
    int RAMType = 0;    // SMBIOS memory type: 26 DDR4, 34 DDR5
    bool HVCI = false;
    bool Portable = false;
    bool SurBatterie = false;
    bool PlanEco = false;
    std::string DisqueType;  // "SSD", "HDD"
    bool Fait = false;
};

// PowerShell's start and its three queries stay well within it on a loaded PC.
inline constexpr std::chrono::seconds delaiDiag{30};

// The name of a screen Windows leaves unnamed or calls generic, by its place from 1.
using nomEcranGenerique = std::function<std::string(int numero)>;

// The screens attached to the desktop that can be read.
std::vector<Ecran> listerEcrans(const nomEcranGenerique& nommer);
// The screen's current mode at that rate: checked only, for the session, or saved.
Statut reglerFrequence(const std::string& peripherique, int hz, PorteeMode portee);

// The memory, memory-integrity and disk-type lines the script prints; other lines and
// malformed values leave their facts as they are.
void lireSortieDiag(const std::string& sortie, InfosDiag& infos);
// Slow: a PowerShell run; it and powercfg are each given up after `delai`. Workers only.
InfosDiag collecterDiag(const nomEcranGenerique& nommer,
                        std::chrono::milliseconds delai = delaiDiag);
