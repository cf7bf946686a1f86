// The retired timer setting's backup is undone at every start, elevated and without a click:
// only its own number at its own key is ever put back.
#include "core/donnees.h"
#include "fichiers_posix.h"
#include "settings/reglage_registre.h"
#include "settings/reglages.h"
#include "test_pc.h"

namespace {
const std::string noyau = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel";
const std::string timer = "GlobalTimerResolutionRequests";

// Every text the data file was given, in order.
class FichiersNotes : public FichiersPosix {
  public:
    explicit FichiersNotes(std::vector<std::string>& ecrits) : ecrits_(ecrits) {}
    Statut ecrireAtomique(const std::string& chemin, const std::string& contenu) override {
        ecrits_.push_back(contenu);
        return FichiersPosix::ecrireAtomique(chemin, contenu);
    }

  private:
    std::vector<std::string>& ecrits_;
};
}  // namespace

class TimerGlobal : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        chargerDonneesIci();
    }
};

TEST_F(TimerGlobal, RienDAutreQueLeNombreDuTimer) {
    const struct {
        const char* cas;
        sauvegardeReg plantee;
    } cas[] = {
        {"atténuations du système", {"HKLM", noyau, "MitigationOptions", {true, 3, {0, 1, 0, 1}}}},
        {"sous-clé nouvelle", {"HKLM", noyau + "\\Sous", timer, {true, 4, {1, 0, 0, 0}}}},
        {"texte", {"HKLM", noyau, timer, {true, 1, sz("1")}}},
        {"huit octets", {"HKLM", noyau, timer, {true, 4, {1, 0, 0, 0, 0, 0, 0, 0}}}},
        {"clé du noyau créée", {"HKLM", noyau, timer, {false, 0, {}}, noyau}},
        {"clé au-dessus créée",
         {"HKLM", noyau, timer, {false, 0, {}}, "SYSTEM\\CurrentControlSet\\Control"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ASSERT_FALSE(regWrite("HKLM", noyau, timer, 4, {1, 0, 0, 0}));
        const auto avant = pc().registre().exporter();
        ASSERT_FALSE(sauvegarderJson("timer-global", json::array({c.plantee})));
        nettoyerTimerGlobal();
        EXPECT_EQ(pc().registre().exporter(), avant);
        EXPECT_FALSE(aSauvegarde("timer-global"));
    }
    const sauvegardeReg propre{"HKLM", noyau, timer, {true, 4, {0, 0, 0, 0}}};
    ASSERT_FALSE(sauvegarderJson("timer-global", json::array({propre})));
    nettoyerTimerGlobal();
    EXPECT_EQ(regRead("HKLM", noyau, timer)->Data, (Octets{0, 0, 0, 0}));
}

// What cannot be put back now stays, without the rest, and the file never lacks it: a kill
// between two writes would lose the timer's own value.
TEST_F(TimerGlobal, FiltrageEnUneEcriture) {
    std::vector<std::string> ecrits;
    plateforme().fichiers = std::make_unique<FichiersNotes>(ecrits);
    const sauvegardeReg propre{"HKLM", noyau, timer, {true, 4, {0, 0, 0, 0}}};
    ASSERT_FALSE(sauvegarderJson(
        "timer-global",
        json::array({propre, sauvegardeReg{"HKLM", noyau, "MitigationOptions", {true, 3, {1}}}})));
    pc().registre().definirPanne(
        [](Racine, const std::string&, const std::string&) { return echec("Accès refusé."); });
    ecrits.clear();
    nettoyerTimerGlobal();
    EXPECT_EQ(ecrits.size(), 1u);
    for (const auto& texte : ecrits) {
        auto sauvegardes = decoderDonnees(texte).donnees.Sauvegardes;
        EXPECT_EQ(sauvegardes["timer-global"], json::array({propre}));
    }
}
