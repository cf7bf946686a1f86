#include "powercfg_catalogue.h"

#include "casse.h"

namespace {
PlageReglageAlim pourcentage() { return {0, 100, 1, "%"}; }
}  // namespace

const std::vector<SousGroupeAlim>& sousGroupesAlim() {
    static const std::vector<SousGroupeAlim> sousGroupes{
        {"54533251-82be-4824-96c1-47b60b740d00",
         "SUB_PROCESSOR",
         "Processor power management",
         {
             {"893dee8e-2bef-41e0-89c6-b55d0929964c",
              "PROCTHROTTLEMIN",
              "Minimum processor state",
              pourcentage(),
              {}},
             {"bc5038f7-23e0-4960-96da-33abaf5935ec",
              "PROCTHROTTLEMAX",
              "Maximum processor state",
              pourcentage(),
              {}},
             {"bc5038f7-23e0-4960-96da-33abaf5935ed",
              "PROCTHROTTLEMAX1",
              "Maximum processor state for Processor Power Efficiency Class 1",
              pourcentage(),
              {}},
             {"36687f9e-e3a5-4dbf-b1dc-15eb381c6863",
              "PERFEPP",
              "Processor energy performance preference policy",
              pourcentage(),
              {}},
             {"36687f9e-e3a5-4dbf-b1dc-15eb381c6864",
              "PERFEPP1",
              "Processor energy performance preference policy for Processor Power Efficiency "
              "Class 1",
              pourcentage(),
              {}},
             {"be337238-0d82-4146-a960-4f3749d470c7",
              "PERFBOOSTMODE",
              "Processor performance boost mode",
              std::nullopt,
              {"Disabled", "Enabled", "Aggressive", "Efficient Enabled", "Efficient Aggressive",
               "Aggressive At Guaranteed", "Efficient Aggressive At Guaranteed"}},
             {"0cc5b647-c1df-4637-891a-dec35c318583",
              "CPMINCORES",
              "Processor performance core parking min cores",
              pourcentage(),
              {}},
         }},
        {"0012ee47-9041-4b5d-9b77-535fba8b1442",
         "SUB_DISK",
         "Hard disk",
         {{"6738e2c4-e8a5-4a42-b16a-e040e769756e",
           "DISKIDLE",
           "Turn off hard disk after",
           PlageReglageAlim{0, 0xffffffff, 1, "Seconds"},
           {}}}},
        {"2a737441-1930-4402-8d77-b2bebba308a3",
         "",
         "USB settings",
         {{"48e6b7a6-50f5-4782-a5d4-53bb8f07e226",
           "",
           "USB selective suspend setting",
           std::nullopt,
           {"Disabled", "Enabled"}}}},
        {"501a4d13-42af-4429-9fd1-a8218c268e20",
         "SUB_PCIEXPRESS",
         "PCI Express",
         {{"ee12f906-d277-404b-b6da-e5fa1a576df5",
           "ASPM",
           "Link State Power Management",
           std::nullopt,
           {"Off", "Moderate power savings", "Maximum power savings"}}}},
        {"19cbb8fa-5279-450e-9fac-8a3d5fedd0c1",
         "",
         "Wireless Adapter Settings",
         {{"12bbebe6-58d6-4636-95bb-3217ef867c1a",
           "",
           "Power Saving Mode",
           std::nullopt,
           {"Maximum Performance", "Low Power Saving", "Medium Power Saving",
            "Maximum Power Saving"}}}},
    };
    return sousGroupes;
}

namespace {
template <typename T>
bool designe(const T& element, std::string_view nom) {
    const auto cherche = cleSansCasse(nom);
    return cleSansCasse(element.guid) == cherche ||
           (!element.alias.empty() && cleSansCasse(element.alias) == cherche);
}
}  // namespace

const SousGroupeAlim* sousGroupeAlim(std::string_view nom) {
    for (const auto& sous : sousGroupesAlim()) {
        if (designe(sous, nom)) return &sous;
    }
    return nullptr;
}

const ParametreAlim* parametreAlim(const SousGroupeAlim& sous, std::string_view nom) {
    for (const auto& parametre : sous.parametres) {
        if (designe(parametre, nom)) return &parametre;
    }
    return nullptr;
}

bool valeurPossible(const ParametreAlim& parametre, std::uint32_t valeur) {
    if (parametre.plage)
        return valeur >= parametre.plage->minimum && valeur <= parametre.plage->maximum;
    return valeur < parametre.choix.size();
}
