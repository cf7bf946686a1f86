// Every catalogue entry, on the demo PC and on changed starting states: apply, apply again,
// undo gives back the registry and the power state byte for byte.
#include "contrats/difference.h"
#include "core/donnees.h"
#include "settings/catalogue.h"
#include "settings/plans_essai.h"
#include "settings/registre.h"
#include "settings/reglage_protege.h"
#include "settings/reglage_widgets.h"
#include "test_pc.h"

#include <algorithm>

namespace {
// One registry value that a setting writes. The type stays 0 until emplacementsEcrits has read it
// back from the applied value.
struct Emplacement {
    Racine racine;
    std::string chemin;
    std::string nom;
    std::uint32_t type = 0;
};

// Links the enum of the simulated registry to the root names regRead takes; whatever is not HKLM
// becomes HKCU.
std::string nomRacine(Racine r) { return r == Racine::HKLM ? "HKLM" : "HKCU"; }

// A named change to the PC. allerRetour runs preparer after the return to the demo and before its
// snapshot, so undo has to give back the changed state, not the demo.
struct EtatDepart {
    std::string nom;
    std::function<void(PCSimule&, const std::vector<Emplacement>&)> preparer;
};

void pourChaque(const std::vector<Emplacement>& es,
                const std::function<void(const Emplacement&)>& f) {
    for (const auto& e : es) f(e);
}

// Another value of the same type, and a value of another type.
Octets autreValeur(std::uint32_t type) {
    // Type 1 gets text, type 3 gets three bytes, and the rest get a little-endian dword, 0x3039 or
    // 12345.
    return type == 1 ? sz("autre") : type == 3 ? Octets{1, 2, 3} : Octets{0x39, 0x30, 0, 0};
}

const std::vector<EtatDepart> etatsRegistre = {
    {"démo", [](PCSimule&, const std::vector<Emplacement>&) {}},
    {"valeur absente",
     [](PCSimule& pc, const std::vector<Emplacement>& es) {
         pourChaque(
             es, [&](const Emplacement& e) { pc.registre().supprimer(e.racine, e.chemin, e.nom); });
     }},
    {"clé absente",
     [](PCSimule& pc, const std::vector<Emplacement>& es) {
         // Here the key itself is gone too, so undo also has to remove any key that apply creates.
         pourChaque(es,
                    [&](const Emplacement& e) { pc.registre().supprimerCle(e.racine, e.chemin); });
     }},
    {"autre valeur du même type",
     [](PCSimule& pc, const std::vector<Emplacement>& es) {
         pourChaque(es, [&](const Emplacement& e) {
             pc.registre().ecrire(e.racine, e.chemin, e.nom, e.type, autreValeur(e.type));
         });
     }},
    {"autre type",
     [](PCSimule& pc, const std::vector<Emplacement>& es) {
         pourChaque(es, [&](const Emplacement& e) {
             // Text becomes a dword and any other type becomes text, so the stored type differs
             // from the one the setting writes.
             const std::uint32_t autre = e.type == 1 ? 4 : 1;
             pc.registre().ecrire(e.racine, e.chemin, e.nom, autre, autreValeur(autre));
         });
     }},
};

void modifierPowercfg(PCSimule& pc, const std::function<void(json&)>& f) {
    pc.modifierEtatOutils([&](json& e) { f(e["outils"]["powercfg"]); });
}

const std::vector<EtatDepart> etatsAlimentation = {
    {"démo", [](PCSimule&, const std::vector<Emplacement>&) {}},
    {"autre plan actif",
     [](PCSimule& pc, const std::vector<Emplacement>&) {
         modifierPowercfg(pc, [](json& p) { p["actif"] = planEconomie; });
     }},
    {"powercfg sans /qh",
     [](PCSimule& pc, const std::vector<Emplacement>&) {
         modifierPowercfg(pc, [](json& p) { p["qh"] = false; });
     }},
    {"hibernation déjà coupée",
     [](PCSimule& pc, const std::vector<Emplacement>&) {
         modifierPowercfg(pc, [](json& p) { p["hibernation"] = false; });
         // The tool's flag and the registry value change together, so that both describe the same
         // hibernation state.
         pc.registre().ecrire(Racine::HKLM, "SYSTEM\\CurrentControlSet\\Control\\Power",
                              "HibernateEnabled", 4, {0, 0, 0, 0});
     }},
};
}  // namespace

// The parameter is a position in the catalogue. SetUp takes the snapshots that revenirAuDemo
// restores before each starting state, so one setting can be tried from several states on the same
// simulated PC.
class AllerRetour : public TestPCDemo, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        chargerDonneesIci();
        liste_ = catalogue(detecterProcesseur(), detecterWifi());
        reglage_ = liste_.at(static_cast<std::size_t>(GetParam()));
        id_ = reglage_->Info().ID;
        confirmerReglage(id_);
        registreDemo_ = pc().registre().exporter();
        outilsDemo_ = pc().etatOutils()["outils"];
    }

    // Registry and tools in one text, so that a single comparison covers both. Only the "outils"
    // part of the tool state is compared.
    std::string etat() {
        return pc().registre().exporter() + pc().etatOutils()["outils"].dump(2) + "\n";
    }

    void revenirAuDemo() {
        pc().registre().supprimerCle(Racine::HKLM, "");
        pc().registre().supprimerCle(Racine::HKCU, "");
        // A failed ASSERT leaves only this helper: the tools would not be restored and the caller
        // would go on.
        ASSERT_FALSE(pc().registre().charger(registreDemo_));
        pc().modifierEtatOutils([&](json& e) { e["outils"] = outilsDemo_; });
    }

    bool sansSauvegarde() {
        auto verrou = verrouillerDonnees();
        return donnees.Sauvegardes.empty();
    }

    // The values the setting writes on the demo PC, with the type it writes.
    std::vector<Emplacement> emplacementsEcrits() {
        std::vector<Emplacement> es;
        // The failure hook serves as a recorder: it returns an empty status, so each write goes
        // through. The list keeps the order of the writes, and PanneALaKiemeEcriture relies on it.
        pc().registre().definirPanne([&](Racine r, const std::string& c, const std::string& n) {
            if (!n.empty()) es.push_back({r, c, n, 0});
            return Statut{};
        });
        const auto e = reglage_->Appliquer();
        pc().registre().definirPanne({});
        if (e) {
            EXPECT_EQ(e->texte, "non disponible sur ce PC");
        }
        // The types are read between apply and undo, because undo may remove the values again.
        for (auto& x : es) x.type = regRead(nomRacine(x.racine), x.chemin, x.nom)->Type;
        EXPECT_FALSE(reglage_->Annuler());
        return es;
    }

    // Reads the journal of started programs, so it tells something only once the setting has run;
    // both tests call emplacementsEcrits first.
    bool passeParPowercfg() {
        const auto journal = pc().journal();
        return std::any_of(journal.begin(), journal.end(),
                           [](const json& appel) { return appel["programme"] == "powercfg"; });
    }

    void allerRetour(const EtatDepart& depart, const std::vector<Emplacement>& es) {
        SCOPED_TRACE(id_ + ", " + depart.nom);
        revenirAuDemo();
        depart.preparer(pc(), es);
        const auto avant = etat();
        if (const auto e = reglage_->Appliquer()) {
            EXPECT_EQ(e->texte, "non disponible sur ce PC");
            // An unavailable setting must leave neither a change nor a backup behind.
            EXPECT_EQ(difference(avant, etat()), "");
            EXPECT_TRUE(sansSauvegarde());
            return;
        }
        // The second apply must not replace the backup with values the first one wrote; undo would
        // then restore the applied state and the last comparison would fail.
        const auto encore = reglage_->Appliquer();
        ASSERT_FALSE(encore) << encore->texte;
        EXPECT_TRUE(reglage_->EstActif());
        const auto annule = reglage_->Annuler();
        ASSERT_FALSE(annule) << annule->texte;
        EXPECT_TRUE(sansSauvegarde());
        EXPECT_EQ(difference(avant, etat()), "");
    }

    listeReglages liste_;
    std::shared_ptr<Reglage> reglage_;
    std::string id_;
    std::string registreDemo_;
    json outilsDemo_;
};

TEST_P(AllerRetour, EtatDeDepartRetrouve) {
    const auto es = emplacementsEcrits();
    const auto& departs = passeParPowercfg() ? etatsAlimentation : etatsRegistre;
    for (const auto& depart : departs) allerRetour(depart, es);
}

// The k-th registry write fails, for every k: the value's name and the system's text, the
// backup kept, an undo that fails in turn keeps it too, and one undo afterwards gives the start.
TEST_P(AllerRetour, PanneALaKiemeEcriture) {
    if (dynamic_cast<reglageWidgets*>(reglage_.get())) {
        GTEST_SKIP() << "a refused policy write switches to the package";
    }
    const auto es = emplacementsEcrits();
    if (passeParPowercfg()) GTEST_SKIP() << "no registry writes of its own";
    const Erreur refus{"Accès refusé."};
    // A setting that is unavailable on the demo PC and writes nothing gives an empty list, so the
    // loop does not run.
    for (std::size_t k = 1; k <= es.size(); ++k) {
        SCOPED_TRACE(id_ + ", écriture " + std::to_string(k));
        revenirAuDemo();
        const auto avant = etat();
        std::size_t n = 0;
        const auto panne = [&](Racine, const std::string&, const std::string&) -> Statut {
            // Only call number k is refused. es[k - 1] names that call as long as each hooked call
            // carries a value name.
            return ++n == k ? Statut{refus} : Statut{};
        };
        pc().registre().definirPanne(panne);
        const auto e = reglage_->Appliquer();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->texte, es[k - 1].nom + " : " + refus.texte);
        // True even for k = 1, where no write has succeeded: the backup has to be stored before
        // the first write.
        EXPECT_TRUE(aSauvegarde(id_));
        // Rewinds the counter so that the first hooked call of undo is refused. With k = 3, n goes
        // back to 2 and that call makes it 3.
        n = k - 1;
        EXPECT_TRUE(reglage_->Annuler());
        EXPECT_TRUE(aSauvegarde(id_));
        pc().registre().definirPanne({});
        const auto annule = reglage_->Annuler();
        ASSERT_FALSE(annule) << annule->texte;
        EXPECT_TRUE(sansSauvegarde());
        EXPECT_EQ(difference(avant, etat()), "");
    }
}

// The range is half-open, 0 to 66, and has to follow the size of the catalogue: a longer catalogue
// would leave its last entries untested.
INSTANTIATE_TEST_SUITE_P(Catalogue, AllerRetour, ::testing::Range(0, 67),
                         [](const ::testing::TestParamInfo<int>& p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the position is used and not an id such as "mode-jeu".
                             return "entree" + std::to_string(p.param);
                         });
