#pragma once
// Facts about the machine and the running process.
#include "plateforme/resultat.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class DossierConnu { DonneesLocales, Programmes, Bureau, MenuDemarrerProgrammes, Systeme };

struct EtatMemoire {
    std::uint32_t chargePourcent = 0;
    std::uint64_t totalPhysique = 0;
    std::uint64_t disponiblePhysique = 0;
};

struct EspaceDisque {
    std::uint64_t libre = 0;  // available to the caller
    std::uint64_t total = 0;
};

// Cumulated processor times in 100 ns units; the kernel time includes the idle time.
struct TempsSysteme {
    std::uint64_t inactif = 0;
    std::uint64_t noyau = 0;
    std::uint64_t utilisateur = 0;
};

// One answer of the network adapter list asked with a buffer of a given size.
struct ReponseAdaptateurs {
    std::uint32_t code = 0;            // the system's error code, 0 on success
    std::uint32_t tailleRequise = 0;   // meaningful with the buffer-overflow code (111)
    std::vector<std::uint32_t> types;  // interface type of each adapter, on success
};

// The memory list record: 22 page counts (zero, free, modified, modified-no-write, bad, the
// standby list by priority 0 to 7, repurposed by priority 0 to 7, modified to page file).
using ListesMemoire = std::array<std::uint64_t, 22>;
constexpr std::size_t premiereListeVeille = 5;
constexpr std::size_t nombreListesVeille = 8;

// A local date and time as the system's clock and time zone give it.
struct DateLocale {
    int annee = 0;
    int mois = 0;  // 1 to 12
    int jour = 0;
    int heure = 0;
    int minute = 0;
};

// Held for the whole run by the one copy allowed to work on the data file.
class VerrouInstance {
  public:
    virtual ~VerrouInstance() = default;
};

class ServiceSysteme {
  public:
    virtual ~ServiceSysteme() = default;
    virtual bool estAdministrateur() = 0;
    virtual std::string variable(const std::string& nom) = 0;  // empty when unset
    // The account's name as the user knows it, then its user name; empty when unknown.
    virtual std::string nomAfficheCompte() = 0;
    virtual std::string nomUtilisateur() = 0;
    virtual std::optional<std::string> dossier(DossierConnu quel) = 0;
    // The system's temporary path as it answers it. With neither TMP nor TEMP set it falls
    // back to the profile or the Windows folder, so it is no proof of a temporary folder.
    virtual std::optional<std::string> dossierTemporaire() = 0;
    virtual std::string cheminExecutable() = 0;
    virtual std::vector<std::string> arguments() = 0;  // without the program itself
    virtual std::optional<EtatMemoire> memoire() = 0;
    virtual std::optional<EspaceDisque> espaceDisque(const std::string& racine) = 0;
    virtual std::optional<TempsSysteme> tempsSysteme() = 0;
    // Waits up to `attenteMs` for another copy to end; none when it is still running.
    virtual std::unique_ptr<VerrouInstance> verrouInstance(int attenteMs) = 0;
    virtual std::int64_t heureUnix() = 0;
    // This process's identifier.
    virtual std::uint32_t identifiantProcessus() = 0;
    // Blocks the calling thread; the simulated PC only adds the time up.
    virtual void patienter(std::chrono::milliseconds duree) = 0;
    // The local date and time of an instant in Unix seconds, by the time zone's rules for that
    // instant.
    virtual DateLocale dateLocale(std::int64_t heureUnix) = 0;
    // A monotonic clock in microseconds (the performance counter): only differences count.
    virtual std::int64_t horlogeMicro() = 0;
    // The system's sleep of 1 ms, as long as the timer makes it (Sleep(1)).
    virtual void dormirUneMilliseconde() = 0;
    // The processor-set records exactly as the system lays them out; none when the query fails.
    virtual std::optional<std::vector<std::uint8_t>> ensemblesProcesseurs() = 0;
    // The battery flag of the power status; none when the query fails.
    virtual std::optional<std::uint8_t> drapeauBatterie() = 0;
    // The AC line status of the power status: 0 on battery, 1 on mains, 255 unknown; none when
    // the query fails.
    virtual std::optional<std::uint8_t> secteur() = 0;
    // Milliseconds since the PC started (GetTickCount64).
    virtual std::uint64_t depuisDemarrage() = 0;
    virtual ReponseAdaptateurs adaptateursReseau(std::uint32_t taille) = 0;
    // Enables in the process token the privilege the memory lists need; false unless the
    // system enabled it.
    virtual bool activerPrivilegeMemoire() = 0;
    // None when the query fails.
    virtual std::optional<ListesMemoire> listesMemoire() = 0;
    // Empties the standby list; false when the system refuses.
    virtual bool purgerListeVeille() = 0;
    // How the PC booted: 1 legacy BIOS, 2 UEFI (GetFirmwareType); none when the call fails.
    virtual std::optional<std::uint32_t> typeFirmware() = 0;
};
