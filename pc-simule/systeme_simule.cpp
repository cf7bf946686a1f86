#include "systeme_simule.h"

#include "casse.h"
#include "chemin_natif.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {
constexpr std::uint64_t gio = 1024ull * 1024 * 1024;
// A fixed clock keeps the tests' dates stable: Monday 10 June 2024, 06:13:20 UTC.
constexpr std::int64_t heureParDefaut = 1718000000;

void poserMot(std::vector<std::uint8_t>& octets, std::size_t position, std::uint32_t mot) {
    for (int i = 0; i < 4; ++i) {
        octets[position + i] = static_cast<std::uint8_t>(mot >> (8 * i));
    }
}
}  // namespace

std::vector<std::uint8_t> octetsEnsemblesProcesseurs(const std::vector<ProcesseurLogique>& liste,
                                                     std::uint32_t taille) {
    // The record must hold the efficiency class; Windows's own is 32 bytes.
    const std::size_t pas = std::max<std::size_t>(taille, 20);
    std::vector<std::uint8_t> octets(liste.size() * pas, 0);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::size_t debut = i * pas;
        poserMot(octets, debut, taille);
        poserMot(octets, debut + 8, static_cast<std::uint32_t>(0x100 + i));  // set identifier
        octets[debut + 14] = static_cast<std::uint8_t>(i);                   // logical index
        octets[debut + 15] = static_cast<std::uint8_t>(i / 2);               // core index
        octets[debut + 16] = liste[i].cache;
        octets[debut + 18] = liste[i].classe;
    }
    return octets;
}

std::vector<ProcesseurLogique> processeursPareils(std::size_t nombre, std::uint8_t cache,
                                                  std::uint8_t classe) {
    return std::vector<ProcesseurLogique>(nombre, ProcesseurLogique{cache, classe});
}

class SystemeSimule::Verrou : public VerrouInstance {
  public:
    explicit Verrou(SystemeSimule& systeme) : systeme_(systeme) {}
    ~Verrou() override {
        std::lock_guard garde(systeme_.verrou_);
        systeme_.tenu_ = false;
        systeme_.instanceLibre_.notify_all();
    }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

  private:
    SystemeSimule& systeme_;
};

SystemeSimule::SystemeSimule(const std::string& racine)
    : executable_(racine + "/Vellumtide.exe"),
      memoire_(EtatMemoire{34, 32 * gio, 21 * gio}),
      temps_(TempsSysteme{80'000'000'000, 100'000'000'000, 40'000'000'000}),
      heure_(heureParDefaut),
      ensembles_(octetsEnsemblesProcesseurs(processeursPareils(16))),
      adaptateurs_{ReponseAdaptateurs{0, 0, {adaptateurEthernet, adaptateurWifi}}},
      // About 5.2 GiB on standby, most of it at the middle priorities.
      listesMemoire_(ListesMemoire{0, 1'000'000, 90'000, 2'000, 0, 0, 1'000, 200'000, 0, 50'000,
                                   800'000, 300'000, 10'000}) {
    const std::string profil = racine + "/Utilisateur";
    dossiers_ = {
        {DossierConnu::DonneesLocales, profil + "/AppData/Local"},
        {DossierConnu::Programmes, profil + "/AppData/Local/Programs"},
        {DossierConnu::Bureau, profil + "/Desktop"},
        {DossierConnu::MenuDemarrerProgrammes,
         profil + "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"},
        {DossierConnu::Systeme, racine + "/Windows/System32"},
    };
    const std::map<std::string, std::string> variables{
        {"SystemDrive", "C:"},
        {"SystemRoot", racine + "/Windows"},
        {"windir", racine + "/Windows"},
        {"USERPROFILE", profil},
        {"LOCALAPPDATA", dossiers_[DossierConnu::DonneesLocales]},
        {"APPDATA", profil + "/AppData/Roaming"},
        {"TEMP", racine + "/Temp"},
        {"TMP", racine + "/Temp"},
        {"ProgramFiles", racine + "/Program Files"},
        {"ProgramData", racine + "/ProgramData"},
        {"COMPUTERNAME", "PC-DEMO"},
        {"USERNAME", "joueur"},
        {"NUMBER_OF_PROCESSORS", "16"},
    };
    for (const auto& [nom, valeur] : variables) variables_[cleSansCasse(nom)] = valeur;
    disques_[cleSansCasse("C:\\")] = EspaceDisque{412 * gio, 931 * gio};
    std::error_code erreur;
    for (const auto& [quel, chemin] : dossiers_) {
        std::filesystem::create_directories(cheminNatif(chemin), erreur);
    }
    std::filesystem::create_directories(cheminNatif(racine + "/Temp"), erreur);
    // The system's own programs the program starts by their full path.
    for (const char* programme : {"cmd.exe", "PING.EXE"}) {
        std::ofstream(cheminNatif(dossiers_[DossierConnu::Systeme] + "/" + programme)) << "MZ";
    }
}

bool SystemeSimule::estAdministrateur() {
    std::lock_guard garde(verrou_);
    return administrateur_;
}

std::string SystemeSimule::variable(const std::string& nom) {
    if (contientNul(nom)) return {};
    std::lock_guard garde(verrou_);
    const auto it = variables_.find(cleSansCasse(nom));
    return it == variables_.end() ? std::string() : it->second;
}

std::string SystemeSimule::nomAfficheCompte() {
    std::lock_guard garde(verrou_);
    return nomAffiche_;
}

std::string SystemeSimule::nomUtilisateur() {
    std::lock_guard garde(verrou_);
    return nomUtilisateur_;
}

void SystemeSimule::definirCompte(std::string affiche, std::string utilisateur) {
    std::lock_guard garde(verrou_);
    nomAffiche_ = std::move(affiche);
    nomUtilisateur_ = std::move(utilisateur);
}

std::optional<std::string> SystemeSimule::dossier(DossierConnu quel) {
    std::lock_guard garde(verrou_);
    const auto it = dossiers_.find(quel);
    if (it == dossiers_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> SystemeSimule::dossierTemporaire() {
    for (const char* nom : {"TMP", "TEMP", "USERPROFILE", "SystemRoot"}) {
        if (auto valeur = variable(nom); !valeur.empty()) return valeur + "\\";
    }
    return std::nullopt;
}

std::string SystemeSimule::cheminExecutable() {
    std::lock_guard garde(verrou_);
    return executable_;
}

std::vector<std::string> SystemeSimule::arguments() {
    std::lock_guard garde(verrou_);
    return arguments_;
}

std::optional<EtatMemoire> SystemeSimule::memoire() {
    std::lock_guard garde(verrou_);
    return memoire_;
}

std::optional<EspaceDisque> SystemeSimule::espaceDisque(const std::string& racine) {
    if (contientNul(racine)) return std::nullopt;
    std::lock_guard garde(verrou_);
    const auto it = disques_.find(cleSansCasse(racine));
    if (it == disques_.end()) return std::nullopt;
    return it->second;
}

std::optional<TempsSysteme> SystemeSimule::tempsSysteme() {
    std::lock_guard garde(verrou_);
    return temps_;
}

std::unique_ptr<VerrouInstance> SystemeSimule::verrouInstance(int attenteMs) {
    std::unique_lock garde(verrou_);
    const bool libre = instanceLibre_.wait_for(garde, std::chrono::milliseconds(attenteMs),
                                               [this] { return !autreCopie_ && !tenu_; });
    if (!libre) return nullptr;
    tenu_ = true;
    return std::make_unique<Verrou>(*this);
}

std::int64_t SystemeSimule::heureUnix() {
    std::lock_guard garde(verrou_);
    return heure_;
}

std::optional<std::vector<std::uint8_t>> SystemeSimule::ensemblesProcesseurs() {
    std::lock_guard garde(verrou_);
    return ensembles_;
}

std::optional<std::uint8_t> SystemeSimule::drapeauBatterie() {
    std::lock_guard garde(verrou_);
    return batterie_;
}

std::optional<std::uint8_t> SystemeSimule::secteur() {
    std::lock_guard garde(verrou_);
    return secteur_;
}

std::uint64_t SystemeSimule::depuisDemarrage() {
    std::lock_guard garde(verrou_);
    return depuisDemarrage_;
}

ReponseAdaptateurs SystemeSimule::adaptateursReseau(std::uint32_t taille) {
    std::lock_guard garde(verrou_);
    taillesAdaptateurs_.push_back(taille);
    auto reponse = adaptateurs_.front();
    if (adaptateurs_.size() > 1) adaptateurs_.pop_front();
    return reponse;
}

void SystemeSimule::definirAdministrateur(bool oui) {
    std::lock_guard garde(verrou_);
    administrateur_ = oui;
}

void SystemeSimule::definirVariable(const std::string& nom, const std::string& valeur) {
    std::lock_guard garde(verrou_);
    if (valeur.empty()) {
        variables_.erase(cleSansCasse(nom));
    } else {
        variables_[cleSansCasse(nom)] = valeur;
    }
}

void SystemeSimule::definirDossier(DossierConnu quel, std::optional<std::string> chemin) {
    std::lock_guard garde(verrou_);
    if (chemin) {
        dossiers_[quel] = std::move(*chemin);
    } else {
        dossiers_.erase(quel);
    }
}

void SystemeSimule::definirCheminExecutable(std::string chemin) {
    std::lock_guard garde(verrou_);
    executable_ = std::move(chemin);
}

void SystemeSimule::definirArguments(std::vector<std::string> arguments) {
    std::lock_guard garde(verrou_);
    arguments_ = std::move(arguments);
}

void SystemeSimule::definirMemoire(std::optional<EtatMemoire> etat) {
    std::lock_guard garde(verrou_);
    memoire_ = etat;
}

void SystemeSimule::definirEspaceDisque(const std::string& racine,
                                        std::optional<EspaceDisque> espace) {
    std::lock_guard garde(verrou_);
    if (espace) {
        disques_[cleSansCasse(racine)] = *espace;
    } else {
        disques_.erase(cleSansCasse(racine));
    }
}

void SystemeSimule::definirTempsSysteme(std::optional<TempsSysteme> temps) {
    std::lock_guard garde(verrou_);
    temps_ = temps;
}

void SystemeSimule::definirHeureUnix(std::int64_t heure) {
    std::lock_guard garde(verrou_);
    heure_ = heure;
}

void SystemeSimule::patienter(std::chrono::milliseconds duree) {
    std::lock_guard garde(verrou_);
    patiente_ += duree;
}

DateLocale SystemeSimule::dateLocale(std::int64_t heure) {
    std::lock_guard garde(verrou_);
    // Days to a civil date (H. Hinnant's algorithm), then the time of day.
    const std::int64_t t = heure + fuseau_;
    const std::int64_t jours = (t >= 0 ? t : t - 86'399) / 86'400;
    const std::int64_t seconde = t - jours * 86'400;
    const std::int64_t z = jours + 719'468;
    const std::int64_t ere = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t jourEre = z - ere * 146'097;
    const std::int64_t anEre =
        (jourEre - jourEre / 1460 + jourEre / 36'524 - jourEre / 146'096) / 365;
    const std::int64_t jourAn = jourEre - (365 * anEre + anEre / 4 - anEre / 100);
    const std::int64_t mp = (5 * jourAn + 2) / 153;
    const std::int64_t jour = jourAn - (153 * mp + 2) / 5 + 1;
    const std::int64_t mois = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t annee = anEre + ere * 400 + (mois <= 2 ? 1 : 0);
    return {static_cast<int>(annee), static_cast<int>(mois), static_cast<int>(jour),
            static_cast<int>(seconde / 3600), static_cast<int>(seconde % 3600 / 60)};
}

std::int64_t SystemeSimule::horlogeMicro() {
    // Without the lock: all-core work reads the clock from every thread, and a lock holder
    // preempted on a busy machine would stall them all.
    if (horlogeReelle_) {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    std::lock_guard garde(verrou_);
    horloge_ += pasHorloge_;
    return horloge_;
}

void SystemeSimule::dormirUneMilliseconde() {
    if (horlogeReelle_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    std::lock_guard garde(verrou_);
    ++sommeils_;
    horloge_ += dureesSommeil_.front();
    if (dureesSommeil_.size() > 1) dureesSommeil_.pop_front();
}

void SystemeSimule::definirFuseau(std::int64_t secondes) {
    std::lock_guard garde(verrou_);
    fuseau_ = secondes;
}

void SystemeSimule::definirPasHorloge(std::int64_t micro) {
    std::lock_guard garde(verrou_);
    pasHorloge_ = micro;
}

void SystemeSimule::definirSommeils(std::vector<std::int64_t> micro) {
    std::lock_guard garde(verrou_);
    if (micro.empty()) micro.push_back(1000);
    dureesSommeil_.assign(micro.begin(), micro.end());
}

std::size_t SystemeSimule::sommeils() const {
    std::lock_guard garde(verrou_);
    return sommeils_;
}

void SystemeSimule::definirHorlogeReelle(bool oui) { horlogeReelle_ = oui; }

std::chrono::milliseconds SystemeSimule::tempsPatiente() const {
    std::lock_guard garde(verrou_);
    return patiente_;
}

void SystemeSimule::definirAutreCopie(bool active) {
    std::lock_guard garde(verrou_);
    autreCopie_ = active;
    instanceLibre_.notify_all();
}

bool SystemeSimule::verrouInstanceTenu() const {
    std::lock_guard garde(verrou_);
    return tenu_;
}

void SystemeSimule::definirEnsemblesProcesseurs(std::optional<std::vector<std::uint8_t>> octets) {
    std::lock_guard garde(verrou_);
    ensembles_ = std::move(octets);
}

void SystemeSimule::definirDrapeauBatterie(std::optional<std::uint8_t> drapeau) {
    std::lock_guard garde(verrou_);
    batterie_ = drapeau;
}

void SystemeSimule::definirSecteur(std::optional<std::uint8_t> etat) {
    std::lock_guard garde(verrou_);
    secteur_ = etat;
}

void SystemeSimule::definirDepuisDemarrage(std::uint64_t ms) {
    std::lock_guard garde(verrou_);
    depuisDemarrage_ = ms;
}

std::optional<std::uint32_t> SystemeSimule::typeFirmware() {
    std::lock_guard garde(verrou_);
    return firmware_;
}

void SystemeSimule::definirTypeFirmware(std::optional<std::uint32_t> type) {
    std::lock_guard garde(verrou_);
    firmware_ = type;
}

void SystemeSimule::definirAdaptateurs(std::vector<ReponseAdaptateurs> reponses) {
    std::lock_guard garde(verrou_);
    adaptateurs_.assign(reponses.begin(), reponses.end());
    if (adaptateurs_.empty()) adaptateurs_.push_back(ReponseAdaptateurs{});
    taillesAdaptateurs_.clear();
}

std::vector<std::uint32_t> SystemeSimule::taillesAdaptateurs() const {
    std::lock_guard garde(verrou_);
    return taillesAdaptateurs_;
}

bool SystemeSimule::activerPrivilegeMemoire() {
    std::lock_guard garde(verrou_);
    privilegeMemoire_ = privilegeMemoire_ || administrateur_;
    return privilegeMemoire_;
}

std::optional<ListesMemoire> SystemeSimule::listesMemoire() {
    std::lock_guard garde(verrou_);
    if (!privilegeMemoire_) return std::nullopt;
    return listesMemoire_;
}

bool SystemeSimule::purgerListeVeille() {
    std::lock_guard garde(verrou_);
    if (!privilegeMemoire_ || !purgeAcceptee_) return false;
    ++purges_;
    if (!listesMemoire_) return true;
    auto& listes = *listesMemoire_;
    for (std::size_t i = 0; i < nombreListesVeille; ++i) listes[premiereListeVeille + i] = 0;
    listes[premiereListeVeille + 2] = apportPurge_;
    return true;
}

void SystemeSimule::definirListesMemoire(std::optional<ListesMemoire> listes) {
    std::lock_guard garde(verrou_);
    listesMemoire_ = listes;
}

void SystemeSimule::definirPurge(bool acceptee, std::uint64_t apport) {
    std::lock_guard garde(verrou_);
    purgeAcceptee_ = acceptee;
    apportPurge_ = apport;
}

std::size_t SystemeSimule::purges() const {
    std::lock_guard garde(verrou_);
    return purges_;
}
