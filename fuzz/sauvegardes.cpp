// The backup decoders and their location checks, on the simulated demo PC. The input is a data
// file; every backup in it is undone as the program undoes it (the settings list, the
// overclock, the retired frame-rate cap and timer backups). The data file is anybody's to edit
// and undo writes with the machine's rights, so:
// - no undo, of a real backup or a planted one, writes or deletes anything outside what that
//   change's own apply writes on the same PC (recorded first);
// - an undo that fails keeps its backup;
// - every backup record that decodes encodes and decodes back to itself.
#include "casse.h"
#include "core/donnees.h"
#include "gpu/gpuoc.h"
#include "gpu/limiteur.h"
#include "gpu/nvreglages.h"
#include "gpu/reglage_nv.h"
#include "pc_installe.h"
#include "propriete.h"
#include "settings/recherche_reglage.h"
#include "settings/reglage_plan.h"
#include "settings/reglage_powercfg.h"
#include "settings/reglage_protege.h"
#include "settings/reglage_registre.h"
#include "settings/reglage_widgets.h"
#include "settings/reglages.h"

#include <cstdint>
#include <functional>
#include <set>
#include <tuple>

namespace {
// A change the program can undo: how it is made, how it is undone.
struct Changement {
    std::string id;
    std::function<Statut()> faire;
    std::function<Statut()> defaire;
};

// A registry value, or a key by its empty name, compared as the registry compares them.
using Lieu = std::tuple<Racine, std::u16string, std::u16string>;

// Doubled and outer backslashes name the same key.
std::u16string cheminPlie(const std::string& chemin) {
    std::string net;
    for (std::size_t debut = 0; debut <= chemin.size();) {
        const auto fin = std::min(chemin.find('\\', debut), chemin.size());
        if (fin > debut) net += (net.empty() ? "" : "\\") + chemin.substr(debut, fin - debut);
        debut = fin + 1;
    }
    return cleSansCasse(net);
}

Lieu lieu(Racine r, const std::string& chemin, const std::string& nom) {
    return {r, cheminPlie(chemin), cleSansCasse(nom)};
}

std::string texteLieu(const Lieu& l, const std::string& chemin, const std::string& nom) {
    return std::string(std::get<0>(l) == Racine::HKLM ? "HKLM\\" : "HKCU\\") + chemin + " : « " +
           nom + " »";
}

// Where a change writes: registry values, keys it creates, parts of the tools' state.
struct Emplacements {
    std::set<Lieu> valeurs;
    std::set<Lieu> cles;
    std::vector<std::string> outils;
};

struct Tentative {
    Racine racine;
    std::string chemin;
    std::string nom;
};

bool sousPointeur(const std::string& chemin, const std::string& base) {
    return chemin.starts_with(base) && (chemin.size() == base.size() || chemin[base.size()] == '/');
}

class Banc {
  public:
    Banc() {
        exiger(!pc().chargerFixture("demo-pc"), "PC de démonstration chargé");
        pc().systeme().definirVariable("LOCALAPPDATA", installe_.dossier());
        chargerDonnees();
        registreDemo_ = pc().registre().exporter();
        exiger(!reference_.charger(registreDemo_), "registre de référence");
        etatDemo_ = pc().etatOutils();
        etatDemo_["journal"] = json::array();
        etatDemoSansJournal_ = etatDemo_;
        etatDemoSansJournal_.erase("journal");
        construireReglages(catalogueEtNVIDIA());
        for (const auto& r : reglages()) {
            const auto id = r->Info().ID;
            confirmerReglage(id);
            changements_.push_back(
                {id, [r] { return r->Appliquer(); }, [r] { return r->Annuler(); }});
        }
        ajouterRetires();
        for (const auto& c : changements_) permis_[c.id] = enregistrer(c);
    }

    void annulerChaqueSauvegarde(const std::string& texte) {
        auto decodage = decoderDonnees(texte);
        {
            auto verrou = verrouillerDonnees();
            donnees = std::move(decodage.donnees);
        }
        for (const auto& c : changements_) {
            if (!aSauvegarde(c.id)) continue;
            remettreDemo();
            auto tentatives = observer([&] {
                if (const auto erreur = c.defaire()) {
                    exiger(aSauvegarde(c.id), c.id + " : annulation refusée (" + erreur->texte +
                                                  ") mais sauvegarde retirée");
                }
            });
            verifierRegistre(c.id, tentatives);
            verifierOutils(c.id);
        }
    }

  private:
    PCSimule& pc() { return installe_.pc(); }

    // The retired changes, made as the builds that wrote them did: their backups are still
    // undone at start or by undo-all.
    void ajouterRetires() {
        auto timer = std::make_shared<reglageRegistre>(InfoReglage{.ID = "timer-global"}, [] {
            return std::vector{dw("HKLM",
                                  "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel",
                                  "GlobalTimerResolutionRequests", 1)};
        });
        changements_.push_back({"timer-global", [timer] { return timer->Appliquer(); },
                                [] {
                                    nettoyerTimerGlobal();
                                    return Statut{};
                                }});
        auto limite =
            std::make_shared<reglageNV>(InfoReglage{.ID = "fps-limite"}, reglageLimiteFPS, 144);
        changements_.push_back(
            {"fps-limite", [limite] { return limite->Appliquer(); }, annulerLimiteFPS});
        changements_.push_back({"gpu-oc", [] { return appliquerOC(150, 500); }, annulerOC});
        auto plafond = reglageBoostSecondaire();
        changements_.push_back({"boost-cpu-max1", [plafond] { return plafond->Appliquer(); },
                                [plafond] { return plafond->Annuler(); }});
    }

    // The registry writes and deletions asked for while `f` runs; none is refused unless
    // `refuser` says so.
    std::vector<Tentative> observer(const std::function<void()>& f, bool refuser = false) {
        std::vector<Tentative> tentatives;
        pc().registre().definirPanne([&](Racine r, const std::string& c, const std::string& n) {
            tentatives.push_back({r, c, n});
            return refuser ? Statut{Erreur{"Accès refusé."}} : Statut{};
        });
        f();
        pc().registre().definirPanne({});
        registreTouche_ = registreTouche_ || !tentatives.empty();
        return tentatives;
    }

    json etatSansJournal() {
        auto etat = pc().etatOutils();
        etat.erase("journal");
        return etat;
    }

    // A power parameter's backup names the plan that was active when it was applied, which may
    // be any plan by the time undo runs: the parameter's place is the same in every plan.
    static std::string toutPlan(std::string chemin) {
        const std::string plans = "/plans/";
        const auto debut = chemin.find(plans);
        if (debut == std::string::npos) return chemin;
        const auto numero = debut + plans.size();
        return chemin.replace(numero, chemin.find('/', numero) - numero, "*");
    }

    std::vector<std::string> outilsChanges() {
        std::vector<std::string> chemins;
        for (const auto& op : json::diff(etatDemoSansJournal_, etatSansJournal())) {
            chemins.push_back(op["path"]);
        }
        outilsTouches_ = !chemins.empty();
        return chemins;
    }

    static void oublierSauvegardes() {
        auto verrou = verrouillerDonnees();
        donnees.Sauvegardes.clear();
    }

    void remettreDemo() {
        if (registreTouche_) {
            pc().registre().supprimerCle(Racine::HKLM, "");
            pc().registre().supprimerCle(Racine::HKCU, "");
            exiger(!pc().registre().charger(registreDemo_), "registre de démonstration remis");
            registreTouche_ = false;
        }
        // The journal of tool calls only grows: emptied, it costs nothing to compare.
        if (outilsTouches_) {
            pc().modifierEtatOutils([&](json& e) { e = etatDemo_; });
            outilsTouches_ = false;
        } else {
            pc().modifierEtatOutils([](json& e) { e["journal"] = json::array(); });
        }
    }

    // What the change writes on the demo PC: as it is, and with every registry write refused
    // (some changes then take another road).
    Emplacements enregistrer(const Changement& c) {
        Emplacements e;
        for (const bool refuser : {false, true}) {
            oublierSauvegardes();
            remettreDemo();
            for (const auto& t : observer([&] { c.faire(); }, refuser)) {
                e.valeurs.insert(lieu(t.racine, t.chemin, t.nom));
                // The value's key, and the keys above it that do not exist here.
                auto cle = t.chemin;
                do {
                    e.cles.insert(lieu(t.racine, cle, ""));
                    cle = cle.substr(0, cle.rfind('\\') == std::string::npos ? 0 : cle.rfind('\\'));
                } while (!cle.empty() && !reference_.cleExiste(t.racine, cle));
            }
            for (const auto& chemin : outilsChanges()) e.outils.push_back(toutPlan(chemin));
        }
        oublierSauvegardes();
        remettreDemo();
        return e;
    }

    // A write outside the change's places counts only when it changed something.
    bool change(const Tentative& t) {
        const auto avant = reference_.lire(t.racine, t.chemin, t.nom);
        const auto apres = pc().registre().lire(t.racine, t.chemin, t.nom);
        const auto memeValeur = avant && apres && avant->existe == apres->existe &&
                                avant->type == apres->type && avant->donnees == apres->donnees;
        return !memeValeur || reference_.cleExiste(t.racine, t.chemin) !=
                                  pc().registre().cleExiste(t.racine, t.chemin);
    }

    void verifierRegistre(const std::string& id, const std::vector<Tentative>& tentatives) {
        const auto& e = permis_.at(id);
        for (const auto& t : tentatives) {
            const auto l = lieu(t.racine, t.chemin, t.nom);
            if (e.valeurs.contains(l) || (t.nom.empty() && e.cles.contains(l))) continue;
            exiger(!change(t),
                   id + " écrit hors de ses emplacements : " + texteLieu(l, t.chemin, t.nom));
        }
    }

    void verifierOutils(const std::string& id) {
        const auto& permis = permis_.at(id).outils;
        for (const auto& chemin : outilsChanges()) {
            const bool dedans = std::any_of(permis.begin(), permis.end(), [&](const auto& base) {
                return sousPointeur(toutPlan(chemin), base);
            });
            exiger(dedans, id + " change l'état des outils hors de ses emplacements : " + chemin);
        }
    }

    PCInstalle installe_;
    RegistreSimule reference_;
    std::string registreDemo_;
    json etatDemo_;
    json etatDemoSansJournal_;
    bool registreTouche_ = true;
    bool outilsTouches_ = true;
    std::vector<Changement> changements_;
    std::map<std::string, Emplacements> permis_;
};

// A record that decodes encodes to JSON that decodes to the same record.
template <class Record>
void allerRetour(const std::string& id, const json& brut, const std::string& genre) {
    Record lu;
    try {
        lu = brut.get<Record>();
    } catch (const std::exception&) {
        return;
    }
    const json ecrit = lu;
    try {
        exiger(json(ecrit.get<Record>()) == ecrit, id + " : " + genre + " relu autrement");
    } catch (const std::exception& e) {
        exiger(false, id + " : " + genre + " écrit ne se relit pas (" + e.what() + ")");
    }
}

void allerRetourDesRecords(const std::string& texte) {
    for (const auto& [id, brut] : decoderDonnees(texte).donnees.Sauvegardes) {
        allerRetour<std::vector<sauvegardeReg>>(id, brut, "sauvegardeReg");
        allerRetour<sauvegardePlan>(id, brut, "sauvegardePlan");
        allerRetour<sauvegardePowercfg>(id, brut, "sauvegardePowercfg");
        allerRetour<sauvegardeWidgets>(id, brut, "sauvegardeWidgets");
        allerRetour<sauvegardeLimite>(id, brut, "sauvegardeLimite");
        allerRetour<sauvegardeOC>(id, brut, "sauvegardeOC");
    }
}

Banc* banc = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Banc b;
    banc = &b;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(octets), taille);
    allerRetourDesRecords(texte);
    banc->annulerChaqueSauvegarde(texte);
    return 0;
}
