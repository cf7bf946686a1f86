#include "processus_simule.h"

#include "core/delai.h"

#include <algorithm>
#include <condition_variable>
#include <thread>

namespace {
Statut statutSortie(std::uint32_t code) {
    return code == 0 ? Statut{} : echec(texteStatutSortie(code));
}

Erreur programmeIntrouvable(const std::string& programme) {
    return Erreur{"programme introuvable : " + programme};
}

bool avecNul(const AppelOutil& appel) {
    if (contientNul(appel.programme) || (appel.ligneBrute && contientNul(*appel.ligneBrute))) {
        return true;
    }
    return std::any_of(appel.arguments.begin(), appel.arguments.end(), contientNul) ||
           std::any_of(appel.variables.begin(), appel.variables.end(),
                       [](const auto& v) { return contientNul(v.first) || contientNul(v.second); });
}

// The answer, handed over once by the thread the handler runs on.
struct Issue {
    std::mutex verrou;
    std::condition_variable pret;
    std::optional<ReponseOutil> reponse;
};

// Starts the handler on a thread of its own, as a child runs beside its parent. Detached: a
// handler held past a caller's limit ends on its own.
std::shared_ptr<Issue> demarrerGestionnaire(GestionnaireOutil gestionnaire, AppelOutil appel) {
    auto issue = std::make_shared<Issue>();
    std::thread([issue, gestionnaire = std::move(gestionnaire), appel = std::move(appel)] {
        auto reponse = gestionnaire(appel);
        std::lock_guard garde(issue->verrou);
        issue->reponse = std::move(reponse);
        issue->pret.notify_one();
    }).detach();
    return issue;
}

// The handler's answer within `delai`, none past it.
std::optional<ReponseOutil> reponseDans(Issue& issue, std::chrono::milliseconds delai) {
    std::unique_lock verrou(issue.verrou);
    if (!issue.pret.wait_for(verrou, delai, [&] { return issue.reponse.has_value(); })) {
        return std::nullopt;
    }
    return issue.reponse;
}

class ProcessusDemarreSimule : public ProcessusDemarre {
  public:
    // Without a handler the child hangs.
    ProcessusDemarreSimule(ProcessusSimule& pc, std::optional<GestionnaireOutil> gestionnaire,
                           AppelOutil appel)
        : pc_(pc), gestionnaire_(std::move(gestionnaire)), appel_(std::move(appel)) {}

    Statut attendre(std::chrono::milliseconds delai) override {
        // A child ends once: waiting again gives the same exit.
        if (fin_) return *fin_;
        if (gestionnaire_ && !issue_) issue_ = demarrerGestionnaire(*gestionnaire_, appel_);
        if (issue_) {
            if (const auto reponse = reponseDans(*issue_, delai)) {
                fin_ = statutSortie(reponse->code);
                return *fin_;
            }
        }
        pc_.arreter(appel_);
        fin_ = delaiEcoule();
        return *fin_;
    }

  private:
    ProcessusSimule& pc_;
    std::optional<GestionnaireOutil> gestionnaire_;
    AppelOutil appel_;
    std::shared_ptr<Issue> issue_;
    std::optional<Statut> fin_;
};
// Like a real handle it names the process it was opened on; once that one is gone, it answers
// nothing.
class ProcessusOuvertSimule : public ProcessusOuvert {
  public:
    ProcessusOuvertSimule(ProcessusSimule& pc, std::uint32_t pid, std::uint64_t creation)
        : pc_(pc), pid_(pid), creation_(creation) {}
    std::optional<std::uint32_t> classePriorite() override { return pc_.classe(pid_, creation_); }
    bool changerClassePriorite(std::uint32_t classe) override {
        return pc_.changerClasse(pid_, creation_, classe);
    }

  private:
    ProcessusSimule& pc_;
    std::uint32_t pid_;
    std::uint64_t creation_;
};
}  // namespace

std::optional<GestionnaireOutil> ProcessusSimule::enregistrer(AppelOutil appel) {
    std::lock_guard garde(verrou_);
    const auto it = gestionnaires_.find(nomOutil(appel.programme));
    appels_.push_back(std::move(appel));
    if (it == gestionnaires_.end()) return std::nullopt;
    return it->second;
}

bool ProcessusSimule::bloque(const AppelOutil& appel) const {
    std::lock_guard garde(verrou_);
    return bloques_.contains(nomOutil(appel.programme));
}

void ProcessusSimule::arreter(const AppelOutil& appel) {
    std::lock_guard garde(verrou_);
    arretes_.push_back(appel);
}

SortieOutil ProcessusSimule::lancer(const std::string& programme,
                                    const std::vector<std::string>& arguments,
                                    std::chrono::milliseconds delai) {
    return lancerAvecVariables(programme, arguments, {}, delai);
}

SortieOutil ProcessusSimule::lancerAvecVariables(const std::string& programme,
                                                 const std::vector<std::string>& arguments,
                                                 const VariablesEnvironnement& variables,
                                                 std::chrono::milliseconds delai) {
    AppelOutil appel{programme, arguments, std::nullopt, variables, Jeton::programme, delai};
    if (avecNul(appel)) return {"", caractereNul()};
    auto gestionnaire = enregistrer(appel);
    if (bloque(appel)) {
        arreter(appel);
        return {"", delaiEcoule()};
    }
    if (!gestionnaire) return {"", programmeIntrouvable(programme)};
    auto reponse = reponseDans(*demarrerGestionnaire(std::move(*gestionnaire), appel), delai);
    if (!reponse) {
        arreter(appel);
        return {"", delaiEcoule()};
    }
    return {std::move(reponse->sortie), statutSortie(reponse->code)};
}

Resultat<std::unique_ptr<ProcessusDemarre>> ProcessusSimule::demarrerBrut(
    const std::string& programme, const std::string& ligneDeCommande, Jeton jeton) {
    AppelOutil appel{programme, {}, ligneDeCommande, {}, jeton};
    if (avecNul(appel)) return caractereNul();
    auto gestionnaire = enregistrer(appel);
    if (bloque(appel)) {
        gestionnaire.reset();
    } else if (!gestionnaire) {
        return programmeIntrouvable(programme);
    }
    return std::unique_ptr<ProcessusDemarre>(
        std::make_unique<ProcessusDemarreSimule>(*this, std::move(gestionnaire), std::move(appel)));
}

void ProcessusSimule::definir(const std::string& outil, GestionnaireOutil gestionnaire) {
    std::lock_guard garde(verrou_);
    gestionnaires_[nomOutil(outil)] = std::move(gestionnaire);
}

void ProcessusSimule::retirer(const std::string& outil) {
    std::lock_guard garde(verrou_);
    gestionnaires_.erase(nomOutil(outil));
}

void ProcessusSimule::bloquer(const std::string& outil) {
    std::lock_guard garde(verrou_);
    bloques_.insert(nomOutil(outil));
}

std::vector<AppelOutil> ProcessusSimule::arretes() const {
    std::lock_guard garde(verrou_);
    return arretes_;
}

std::vector<AppelOutil> ProcessusSimule::appels() const {
    std::lock_guard garde(verrou_);
    return appels_;
}

std::vector<std::string> ProcessusSimule::nomsProcessus() {
    std::lock_guard garde(verrou_);
    std::vector<std::string> noms;
    for (const auto& p : processus_) noms.push_back(p.nom);
    return noms;
}

std::vector<ProcessusVu> ProcessusSimule::instantaneProcessus() {
    std::function<void()> action;
    {
        std::lock_guard garde(verrou_);
        action = surInstantane_;
    }
    if (action) action();
    std::lock_guard garde(verrou_);
    std::vector<ProcessusVu> vus;
    for (const auto& p : processus_) vus.push_back({p.pid, p.creation, p.nom});
    return vus;
}

std::unique_ptr<ProcessusOuvert> ProcessusSimule::ouvrirProcessus(std::uint32_t pid,
                                                                  std::uint64_t creation) {
    std::function<void(std::uint32_t)> action;
    {
        std::lock_guard garde(verrou_);
        action = surOuverture_;
    }
    if (action) action(pid);
    std::lock_guard garde(verrou_);
    const auto it = std::find_if(processus_.begin(), processus_.end(), [&](const auto& p) {
        return p.pid == pid && p.creation == creation && !p.protege;
    });
    if (it == processus_.end()) return nullptr;
    return std::make_unique<ProcessusOuvertSimule>(*this, pid, creation);
}

bool ProcessusSimule::changerClasse(std::uint32_t pid, std::uint64_t creation,
                                    std::uint32_t classe) {
    std::lock_guard garde(verrou_);
    for (auto& p : processus_) {
        if (p.pid != pid || p.creation != creation) continue;
        p.classe = classe;
        return true;
    }
    return false;
}

std::optional<std::uint32_t> ProcessusSimule::classe(std::uint32_t pid,
                                                     std::uint64_t creation) const {
    std::lock_guard garde(verrou_);
    for (const auto& p : processus_) {
        if (p.pid == pid && p.creation == creation) return p.classe;
    }
    return std::nullopt;
}

void ProcessusSimule::definirProcessus(std::vector<std::string> noms) {
    std::vector<ProcessusSimuleVivant> vivants;
    std::uint32_t pid = 0;
    for (auto& nom : noms) {
        pid += 4;
        vivants.push_back({pid, 1000u + pid, std::move(nom)});
    }
    definirVivants(std::move(vivants));
}

void ProcessusSimule::definirVivants(std::vector<ProcessusSimuleVivant> vivants) {
    std::lock_guard garde(verrou_);
    processus_ = std::move(vivants);
}

std::vector<ProcessusSimuleVivant> ProcessusSimule::vivants() const {
    std::lock_guard garde(verrou_);
    return processus_;
}

void ProcessusSimule::surOuverture(std::function<void(std::uint32_t)> action) {
    std::lock_guard garde(verrou_);
    surOuverture_ = std::move(action);
}

void ProcessusSimule::surInstantane(std::function<void()> action) {
    std::lock_guard garde(verrou_);
    surInstantane_ = std::move(action);
}

GestionnaireOutil outilQuiPend(std::shared_future<void> fin, ReponseOutil reponse) {
    return [fin = std::move(fin), reponse = std::move(reponse)](const AppelOutil&) {
        fin.wait();
        return reponse;
    };
}
