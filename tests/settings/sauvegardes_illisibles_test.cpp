// A backup the data file holds but that does not decode, in any kind: undo says so, changes
// nothing and keeps the backup. The file is writable by any program of the user.
#include "core/donnees.h"
#include "gpu/gpuoc.h"
#include "gpu/limiteur.h"
#include "settings/info_essai.h"
#include "settings/powercfg.h"
#include "settings/reglage_groupe.h"
#include "settings/reglage_hibernation.h"
#include "settings/reglage_plan.h"
#include "settings/reglage_powercfg.h"
#include "settings/reglage_registre.h"
#include "settings/reglage_widgets.h"
#include "test_pc.h"

namespace {
const std::string illisibleReglage =
    "sauvegarde illisible dans Vellumtide.json : rien n'a été remis";
const std::string cleIllisible = "SOFTWARE\\Essai";

json uneValeur(const json& valeur) {
    return json::array(
        {{{"Root", "HKLM"}, {"Path", cleIllisible}, {"Name", "V"}, {"Valeur", valeur}}});
}
}  // namespace

class SauvegardesIllisibles : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        chargerDonneesIci();
    }
    std::string etat() { return pc().registre().exporter() + pc().etatOutils()["outils"].dump(2); }
};

TEST_F(SauvegardesIllisibles, AnnulationSignaleeEtSauvegardeGardee) {
    const auto reglage = [](std::shared_ptr<Reglage> r) {
        return std::function<Statut()>([r] { return r->Annuler(); });
    };
    const auto registre = reglage(std::make_shared<reglageRegistre>(infoEssai("essai"), [] {
        return std::vector<valeurReg>{dw("HKLM", cleIllisible, "V", 1)};
    }));
    const auto puissance = reglage(std::make_shared<reglagePowercfg>(
        infoEssai("boost-cpu-min"), "sub_processor", "PROCTHROTTLEMIN", 100));
    const auto plan = reglage(std::make_shared<reglagePlan>(infoEssai("plan-alim")));
    const auto hibernation =
        reglage(std::make_shared<reglageHibernation>(infoEssai("hibernation")));
    const auto groupe = reglage(std::make_shared<reglageGroupe>(
        infoEssai("groupe"), std::vector<std::shared_ptr<Reglage>>{}));
    const auto widgets = reglage(std::make_shared<reglageWidgets>(infoEssai("widgets")));
    const std::function<Statut()> limiteur = annulerLimiteFPS;
    const std::string hp = guidPerformancesElevees;
    const auto un = json::parse(R"({"exists": true, "type": 4, "data": "AQAAAA=="})");
    const struct {
        const char* id;
        std::function<Statut()> annuler;
        json plantee;
    } cas[] = {
        {"essai", registre, {{"x", 1}}},
        {"essai", registre, true},
        {"essai", registre, uneValeur({{"exists", true}, {"type", 1e300}, {"data", "AQAAAA=="}})},
        {"essai", registre, uneValeur({{"exists", true}, {"type", -4}, {"data", "AQAAAA=="}})},
        {"essai", registre, uneValeur({{"exists", 1}, {"type", 4}, {"data", "AQAAAA=="}})},
        {"essai", registre, uneValeur({{"exists", true}, {"type", 4}, {"data", "AQ=A"}})},
        {"essai", registre, uneValeur({{"exists", false}, {"type", 4}, {"data", "AQAAAA=="}})},
        {"essai", registre,
         json::array({{{"Root", "HKXX"}, {"Path", cleIllisible}, {"Name", "V"}, {"Valeur", un}}})},
        {"essai", registre,
         json::array({{{"Root", "HKLM"},
                       {"Path", cleIllisible},
                       {"Name", "V"},
                       {"Valeur", un},
                       {"CleCreee", 5}}})},
        {"boost-cpu-min", puissance, json::object()},
        {"boost-cpu-min", puissance, {{"plan", "scheme_current"}}},
        {"boost-cpu-min", puissance, {{"plan", "scheme_current"}, {"valeur", 1e300}}},
        {"boost-cpu-min", puissance, {{"plan", "scheme_current"}, {"valeur", -1}}},
        {"boost-cpu-min", puissance, {{"plan", "scheme_current"}, {"valeur", 4294967296}}},
        {"boost-cpu-min", puissance, {{"plan", "scheme_max"}, {"valeur", 5}}},
        {"boost-cpu-min", puissance, {{"plan", hp + " /x"}, {"valeur", 5}}},
        {"boost-cpu-min", puissance, 1e300},
        {"boost-cpu-min", puissance, -5},
        {"boost-cpu-min", puissance, "5"},
        {"plan-alim", plan, json::object()},
        {"plan-alim", plan, {{"origine", "scheme_max"}, {"applique", hp}}},
        {"plan-alim", plan, {{"origine", hp}, {"applique", "scheme_min"}}},
        {"plan-alim", plan, {{"origine", hp + "x"}, {"applique", hp}}},
        {"plan-alim", plan, {{"origine", 5}, {"applique", hp}}},
        {"plan-alim", plan, {{"origine", hp}}},
        {"hibernation", hibernation, false},
        {"hibernation", hibernation, 1},
        {"hibernation", hibernation, "true"},
        {"groupe", groupe, json::object()},
        {"widgets", widgets, {{"mode", "registre"}, {"valeur", {{"exists", 2}}}}},
        {"fps-limite", limiteur, {{"existait", true}, {"valeur", 1e300}}},
        {"fps-limite", limiteur, {{"existait", true}, {"valeur", -1}}},
        {"fps-limite", limiteur, {{"existait", 1}, {"valeur", 5}}},
        {"fps-limite", limiteur, {{"valeur", 5}}},
        {"gpu-oc", annulerOC, {{"Coeur", 1e300}, {"Memoire", 0}}},
        {"gpu-oc", annulerOC, {{"Coeur", "120"}, {"Memoire", 0}}},
        {"gpu-oc", annulerOC, json::array({120, 500})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.id) + " : " + c.plantee.dump());
        supprimerSauvegarde(c.id);
        ASSERT_FALSE(sauvegarderJson(c.id, c.plantee));
        const auto avant = etat();
        const auto e = c.annuler();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->texte, illisibleReglage);
        EXPECT_EQ(lireSauvegardeJson(c.id), c.plantee);
        EXPECT_EQ(etat(), avant);
    }
}
