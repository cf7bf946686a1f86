#pragma once
// Facts of the simulated PC and its running process, each settable by the tests.
#include "plateforme/systeme.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>

// Interface types of network adapters, as Windows numbers them.
inline constexpr std::uint32_t adaptateurEthernet = 6;
inline constexpr std::uint32_t adaptateurWifi = 71;

// One logical processor as the processor-set query describes it.
struct ProcesseurLogique {
    std::uint8_t cache = 0;   // index of its last-level cache
    std::uint8_t classe = 0;  // efficiency class
};

// The processor-set records laid out as Windows does: `taille` bytes each (32 in Windows),
// the size in the first four bytes, the cache index at 16 and the efficiency class at 18.
// A size below 20 is written as given, in records still 20 bytes long.
std::vector<std::uint8_t> octetsEnsemblesProcesseurs(const std::vector<ProcesseurLogique>& liste,
                                                     std::uint32_t taille = 32);
// `nombre` logical processors sharing one cache and one efficiency class.
std::vector<ProcesseurLogique> processeursPareils(std::size_t nombre, std::uint8_t cache = 0,
                                                  std::uint8_t classe = 0);

class SystemeSimule : public ServiceSysteme {
  public:
    // The known folders and the temporary folder are created under `racine`.
    explicit SystemeSimule(const std::string& racine);

    bool estAdministrateur() override;
    std::string variable(const std::string& nom) override;
    std::string nomAfficheCompte() override;
    std::string nomUtilisateur() override;
    std::optional<std::string> dossier(DossierConnu quel) override;
    // As the system answers: TMP, TEMP, the profile, then the Windows folder, with a
    // trailing separator.
    std::optional<std::string> dossierTemporaire() override;
    std::string cheminExecutable() override;
    std::vector<std::string> arguments() override;
    std::optional<EtatMemoire> memoire() override;
    std::optional<EspaceDisque> espaceDisque(const std::string& racine) override;
    std::optional<TempsSysteme> tempsSysteme() override;
    std::unique_ptr<VerrouInstance> verrouInstance(int attenteMs) override;
    std::int64_t heureUnix() override;
    std::uint32_t identifiantProcessus() override { return 4242; }
    void patienter(std::chrono::milliseconds duree) override;
    // In the time zone set.
    DateLocale dateLocale(std::int64_t heure) override;
    // Moves on by the step set at each reading, and by each sleep.
    std::int64_t horlogeMicro() override;
    // Takes the next duration of the script; nobody waits.
    void dormirUneMilliseconde() override;
    std::optional<std::vector<std::uint8_t>> ensemblesProcesseurs() override;
    std::optional<std::uint8_t> drapeauBatterie() override;
    std::optional<std::uint8_t> secteur() override;
    std::uint64_t depuisDemarrage() override;
    ReponseAdaptateurs adaptateursReseau(std::uint32_t taille) override;
    // Granted to an administrator only.
    bool activerPrivilegeMemoire() override;
    // Refused until the privilege was enabled, as the system does.
    std::optional<ListesMemoire> listesMemoire() override;
    bool purgerListeVeille() override;
    std::optional<std::uint32_t> typeFirmware() override;

    void definirAdministrateur(bool oui);
    // Names without regard to case, as in Windows; an empty value removes the variable.
    void definirVariable(const std::string& nom, const std::string& valeur);
    // "Alex Martin" and "alex" unless told otherwise.
    void definirCompte(std::string affiche, std::string utilisateur);
    void definirDossier(DossierConnu quel, std::optional<std::string> chemin);
    void definirCheminExecutable(std::string chemin);
    void definirArguments(std::vector<std::string> arguments);
    void definirMemoire(std::optional<EtatMemoire> etat);
    // `racine` as the program asks for it, e.g. "C:\".
    void definirEspaceDisque(const std::string& racine, std::optional<EspaceDisque> espace);
    void definirTempsSysteme(std::optional<TempsSysteme> temps);
    void definirHeureUnix(std::int64_t heure);
    // Seconds east of UTC.
    void definirFuseau(std::int64_t secondes);
    // Microseconds the monotonic clock moves on at each reading (1000 unless told).
    void definirPasHorloge(std::int64_t micro);
    // The durations of the next sleeps of 1 ms, in microseconds; the last one stays for every
    // later sleep (1000 unless told).
    void definirSommeils(std::vector<std::int64_t> micro);
    // Scripted sleeps taken.
    std::size_t sommeils() const;
    // The machine's own clock and sleep, for benchmarks of the real processor.
    void definirHorlogeReelle(bool oui);
    // The time the program asked to wait, added up; nobody waits.
    std::chrono::milliseconds tempsPatiente() const;
    // While another copy holds the instance lock, newcomers wait, then give up; releasing it
    // lets a waiting newcomer in.
    void definirAutreCopie(bool active);
    bool verrouInstanceTenu() const;
    // None makes the query fail.
    void definirEnsemblesProcesseurs(std::optional<std::vector<std::uint8_t>> octets);
    // 128 is a desktop (no system battery), 255 an unknown status; none makes the query fail.
    void definirDrapeauBatterie(std::optional<std::uint8_t> drapeau);
    // 1 on mains (the default), 0 on battery, 255 unknown; none makes the query fail.
    void definirSecteur(std::optional<std::uint8_t> etat);
    // One hour unless told otherwise.
    void definirDepuisDemarrage(std::uint64_t ms);
    // UEFI unless told otherwise.
    void definirTypeFirmware(std::optional<std::uint32_t> type);
    // Each query takes the next answer; the last one stays for every later query. No answer
    // at all is a success without adapters.
    void definirAdaptateurs(std::vector<ReponseAdaptateurs> reponses);
    // Buffer sizes of the adapter queries since the answers were last set, in order.
    std::vector<std::uint32_t> taillesAdaptateurs() const;
    // None makes the query fail.
    void definirListesMemoire(std::optional<ListesMemoire> listes);
    // A refused purge leaves the lists as they are. `apport` standby pages (priority 2) enter
    // the list while a purge runs.
    void definirPurge(bool acceptee, std::uint64_t apport = 0);
    std::size_t purges() const;

  private:
    class Verrou;

    mutable std::mutex verrou_;
    std::condition_variable instanceLibre_;
    bool administrateur_ = true;
    std::map<std::u16string, std::string> variables_;
    std::string nomAffiche_ = "Alex Martin";
    std::string nomUtilisateur_ = "alex";
    std::map<DossierConnu, std::string> dossiers_;
    std::string executable_;
    std::vector<std::string> arguments_;
    std::optional<EtatMemoire> memoire_;
    std::map<std::u16string, EspaceDisque> disques_;
    std::optional<TempsSysteme> temps_;
    std::int64_t heure_ = 0;
    std::chrono::milliseconds patiente_{0};
    std::int64_t fuseau_ = 0;
    std::int64_t horloge_ = 0;
    std::int64_t pasHorloge_ = 1000;
    std::deque<std::int64_t> dureesSommeil_{1000};
    std::size_t sommeils_ = 0;
    std::atomic<bool> horlogeReelle_ = false;
    bool autreCopie_ = false;
    bool tenu_ = false;
    std::optional<std::vector<std::uint8_t>> ensembles_;
    std::optional<std::uint8_t> batterie_ = 128;
    std::optional<std::uint8_t> secteur_ = 1;
    std::uint64_t depuisDemarrage_ = 3'600'000;
    std::optional<std::uint32_t> firmware_ = 2;
    std::deque<ReponseAdaptateurs> adaptateurs_;
    std::vector<std::uint32_t> taillesAdaptateurs_;
    bool privilegeMemoire_ = false;
    std::optional<ListesMemoire> listesMemoire_;
    bool purgeAcceptee_ = true;
    std::uint64_t apportPurge_ = 0;
    std::size_t purges_ = 0;
};
