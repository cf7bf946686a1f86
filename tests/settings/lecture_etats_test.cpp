// One reading of every state against the settings asked one by one, on the same simulated PC:
// the same answers, and the power configuration tool run once for the whole reading.
#include "settings/lecture_etats.h"
#include "core/donnees.h"
#include "settings/catalogue.h"
#include "settings/info_essai.h"
#include "settings/instantane_alim.h"
#include "settings/plans_essai.h"
#include "settings/powercfg.h"
#include "settings/reglage_plan.h"
#include "settings/reglage_powercfg.h"
#include "settings/reglages.h"
#include "test_pc.h"

namespace {
// These three are spelt as the simulated tool's state spells a parameter: usb is erased from a
// plan's "valeurs" by this key, the other two go into its "parametresCaches" list.
const std::string usb = "48e6b7a6-50f5-4782-a5d4-53bb8f07e226";
const std::string perfEpp1 = "36687f9e-e3a5-4dbf-b1dc-15eb381c6864";
const std::string coeursMin = "0cc5b647-c1df-4637-891a-dec35c318583";

// Every power parameter of the catalogue, spelt as the catalogue spells it.
const std::pair<const char*, const char*> parametres[] = {
    {"sub_processor", "PROCTHROTTLEMIN"},
    {"sub_processor", "PERFEPP"},
    {"sub_processor", "PERFEPP1"},
    {"sub_processor", "PROCTHROTTLEMAX"},
    {"sub_processor", "PERFBOOSTMODE"},
    {"sub_processor", "cpmincores"},
    {"sub_disk", "diskidle"},
    {"2a737441-1930-4402-8d77-b2bebba308a3", "48e6b7a6-50f5-4782-a5d4-53bb8f07e226"},
    {"sub_pciexpress", "aspm"},
    {"19cbb8fa-5279-450e-9fac-8a3d5fedd0c1", "12bbebe6-58d6-4636-95bb-3217ef867c1a"},
};

// Returns a reference into p, so what a preparation changes through it lands in the state being
// prepared. An unknown GUID throws, so a misspelt plan fails the test instead of leaving the row
// to run on an unchanged PC.
json& planDe(json& p, const std::string& guid) {
    for (auto& x : p["plans"]) {
        if (x["guid"] == guid) return x;
    }
    throw std::out_of_range(guid);
}

using Preparation = std::function<void(json& powercfg, PCSimule& pc)>;

// With the most child processes a reading may run there: one query of the tool, a second on
// a system without /qh, and a third for the active plan alone when neither lists it.
const struct {
    const char* nom;
    Preparation preparer;
    // An upper limit, not an exact count. Rows that leave it out are held to a single child
    // process.
    std::size_t processus = 1;
} etats[] = {
    {"démo", [](json&, PCSimule&) {}},
    {"autre plan actif", [](json& p, PCSimule&) { p["actif"] = planEconomie; }},
    {"performances élevées actif, batterie autre",
     [](json& p, PCSimule&) { p["actif"] = guidPerformancesElevees; }},
    {"batterie seule réglée",
     [](json& p, PCSimule&) {
         p["actif"] = guidPerformancesElevees;
         // Mains and battery numbers trade places for each parameter of the active plan. A setting
         // tuned on mains there is then tuned on battery only, which shows up if one of the two
         // ways of reading takes the other column.
         for (auto& [guid, v] : planDe(p, guidPerformancesElevees)["valeurs"].items()) {
             std::swap(v["ac"], v["dc"]);
         }
     }},
    {"valeurs absentes",
     [](json& p, PCSimule&) {
         // The plan stays but no longer holds these two parameters, so both ways of reading must
         // agree on a value that is absent, not only on one that differs.
         planDe(p, planEquilibre)["valeurs"].erase(procMin);
         planDe(p, planEquilibre)["valeurs"].erase(usb);
     }},
    {"paramètres cachés, sans /qh",
     [](json& p, PCSimule&) {
         p["actif"] = guidPerformancesElevees;
         p["qh"] = false;
         p["parametresCaches"] = {perfEpp1, coeursMin};
     },
     2},
    {"paramètres cachés, avec /qh",
     [](json& p, PCSimule&) {
         p["actif"] = guidPerformancesElevees;
         p["parametresCaches"] = {perfEpp1, coeursMin};
     }},
    {"hibernation coupée",
     [](json& p, PCSimule& pc) {
         // Hibernation is told in two places, the tool's state and the registry, and both must
         // change for the PC to be consistent. Type 4 is REG_DWORD, and the four zero bytes are
         // its value 0.
         p["hibernation"] = false;
         pc.registre().ecrire(Racine::HKLM, "SYSTEM\\CurrentControlSet\\Control\\Power",
                              "HibernateEnabled", 4, {0, 0, 0, 0});
     }},
    {"copie du plan active par le programme",
     [](json& p, PCSimule&) {
         // A copy by value, not a reference: push_back may move the plans in memory, and the
         // original must keep its own GUID.
         auto copie = planDe(p, guidPerformancesElevees);
         copie["guid"] = "c0b1e001-7d3e-4b1c-9f2a-5c6d7e8f9a0b";
         p["plans"].push_back(copie);
         p["actif"] = copie["guid"];
         // The saved record pairs the plan in use before with the copy's GUID. It is kept apart
         // from the JSON state, which is why the test removes it at the end of each row.
         sauvegarder("plan-alim", sauvegardePlan{planEquilibre, copie["guid"]});
     }},
    {"plan actif introuvable",
     [](json& p, PCSimule&) { p["actif"] = "11111111-2222-3333-4444-555555555555"; }, 3},
    {"powercfg absent", [](json&, PCSimule& pc) { pc.processus().retirer("powercfg"); }, 3},
};

}  // namespace

// Holds the catalogue's settings next to the simulated PC. The list is built once, before a row
// prepares anything, so the same setting objects are asked about each state in turn.
class LectureEtats : public TestPCDemo {
  protected:
    void SetUp() override {
        // The base comes first: detecterProcesseur() and detecterWifi() question the simulated PC,
        // and the catalogue is built from their answers.
        TestPCDemo::SetUp();
        chargerDonneesIci();
        liste_ = catalogue(detecterProcesseur(), detecterWifi());
    }

    // Works on a copy of the tools' whole state, lends its "powercfg" part to the preparation,
    // then writes the whole copy back. A preparation must therefore change the tool through its
    // json argument: a change made to that same state through pc would be overwritten by the copy.
    void preparer(const Preparation& preparation) {
        auto etat = pc().etatOutils();
        preparation(etat["outils"]["powercfg"], pc());
        pc().modifierEtatOutils([&](json& e) { e = etat; });
    }

    // A running total, so a caller counts the processes of one step by subtracting the total taken
    // just before it.
    std::size_t processus() { return pc().processus().appels().size(); }

    listeReglages liste_;
};

TEST_F(LectureEtats, MemesEtatsQueReglageParReglage) {
    for (const auto& etat : etats) {
        SCOPED_TRACE(etat.nom);
        // Each row starts again from the demo PC. Without this, a plan activated or a value erased
        // by one row would still be there in the next.
        ASSERT_FALSE(pc().chargerFixture("demo-pc"));
        preparer(etat.preparer);

        for (const auto& [sous, param] : parametres) {
            SCOPED_TRACE(std::string(sous) + " " + param);
            // Asked alone, the parameter gives the reference answer. Only lire() is used, so the
            // name "p" and the value 0 play no part in the comparison.
            const reglagePowercfg seul(infoEssai("p"), sous, param, 0);
            EXPECT_EQ(lireInstantaneAlim().valeur(sous, param), seul.lire(planCourant));
        }
        EXPECT_EQ(lireInstantaneAlim().plan, planActif());

        std::vector<bool> unParUn;
        // The answers one by one are gathered before the total is noted, so the processes they
        // start are not charged to the single reading.
        for (const auto& r : liste_) unParUn.push_back(r->EstActif());
        const auto avant = processus();
        const auto infos = lireInfos(liste_);
        EXPECT_LE(processus() - avant, etat.processus) << "child processes of one reading";
        // Stops here on a difference, because the loop below uses one index for both lists. It
        // also relies on lireInfos() keeping the order of liste_.
        ASSERT_EQ(infos.size(), liste_.size());
        for (std::size_t i = 0; i < infos.size(); ++i) {
            EXPECT_EQ(infos[i].Actif, unParUn[i]) << infos[i].ID;
        }
        // Drops the record left by the row that copies the plan; otherwise the next rows would
        // still seem to run on a copy made by the program.
        supprimerSauvegarde("plan-alim");
    }
}

// The real tool's listing of a plan, then the same with labels in another language: only the
// structure is read.
TEST(InstantaneAlim, ListingDuVraiOutilQuelleQueSoitLaLangue) {
    // In all three parameters the AC and DC values differ (1 and 0, 0x4b0 and 0x258, 0 and 1), so
    // taking the wrong line cannot pass unnoticed. Lines end in \r\n, which the analysis must not
    // let into a GUID or a number.
    const std::string anglais =
        "Power Scheme GUID: 381b4222-f694-41f0-9685-ff5bb260df2e  (Balanced)\r\n"
        "  GUID Alias: SCHEME_BALANCED\r\n"
        "  Subgroup GUID: fea3413e-7e05-4911-9a71-700331f1c294  (Settings belonging to no "
        "subgroup)\r\n"
        "    GUID Alias: SUB_NONE\r\n"
        "    Power Setting GUID: 0e796bdb-100d-47d6-a2d5-f7d2daa51f51  (Require a password on "
        "wakeup)\r\n"
        "      GUID Alias: CONSOLELOCK\r\n"
        "      Possible Setting Index: 000\r\n"
        "      Possible Setting Friendly Name: No\r\n"
        "      Possible Setting Index: 001\r\n"
        "      Possible Setting Friendly Name: Yes\r\n"
        "    Current AC Power Setting Index: 0x00000001\r\n"
        "    Current DC Power Setting Index: 0x00000000\r\n"
        "\r\n"
        "  Subgroup GUID: 0012ee47-9041-4b5d-9b77-535fba8b1442  (Hard disk)\r\n"
        "    GUID Alias: SUB_DISK\r\n"
        "    Power Setting GUID: 6738e2c4-e8a5-4a42-b16a-e040e769756e  (Turn off hard disk "
        "after)\r\n"
        "      GUID Alias: DISKIDLE\r\n"
        "      Minimum Possible Setting: 0x00000000\r\n"
        "      Maximum Possible Setting: 0xffffffff\r\n"
        "      Possible Settings increment: 0x00000001\r\n"
        "      Possible Settings units: Seconds\r\n"
        "    Current AC Power Setting Index: 0x000004b0\r\n"
        "    Current DC Power Setting Index: 0x00000258\r\n"
        "\r\n"
        "  Subgroup GUID: 2a737441-1930-4402-8d77-b2bebba308a3  (USB settings)\r\n"
        "    Power Setting GUID: 48e6b7a6-50f5-4782-a5d4-53bb8f07e226  (USB selective suspend "
        "setting)\r\n"
        "      Possible Setting Index: 000\r\n"
        "      Possible Setting Friendly Name: Disabled\r\n"
        "      Possible Setting Index: 001\r\n"
        "      Possible Setting Friendly Name: Enabled\r\n"
        "    Current AC Power Setting Index: 0x00000000\r\n"
        "    Current DC Power Setting Index: 0x00000001\r\n"
        "\r\n";
    std::string francais = anglais;
    for (const auto& [en, fr] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Power Scheme GUID:", "GUID du mode de gestion de l'alimentation :"},
             {"GUID Alias:", "Alias GUID :"},
             {"Subgroup GUID:", "GUID du sous-groupe :"},
             {"Power Setting GUID:", "GUID du paramètre d'alimentation :"},
             {"Possible Setting Index:", "Index des paramètres possibles :"},
             {"Minimum Possible Setting:", "Paramètre possible minimal :"},
             {"Current AC Power Setting Index:", "Index actuel du paramètre secteur :"},
             {"Current DC Power Setting Index:", "Index actuel du paramètre batterie :"}}) {
        // Each search starts over from the beginning, which ends because no French label contains
        // the English one it replaces. Labels missing from the list stay in English, so the second
        // listing mixes both languages.
        for (auto at = francais.find(en); at != std::string::npos; at = francais.find(en)) {
            francais.replace(at, en.size(), fr);
        }
    }
    // Subgroup and parameter may be given by alias or by GUID, in either case. A parameter counts
    // only under its own subgroup: the USB one asked under sub_disk gives nothing. "000" is the
    // index of a possible choice, not a parameter. The USB value 0 is a real reading and must stay
    // distinct from nullopt.
    const struct {
        const char* sous;
        const char* param;
        std::optional<std::uint32_t> attendue;
    } cas[] = {
        {"sub_none", "consolelock", 1},
        {"SUB_DISK", "DiskIdle", 0x4b0},
        {"0012EE47-9041-4B5D-9B77-535FBA8B1442", "6738e2c4-e8a5-4a42-b16a-e040e769756e", 0x4b0},
        {"2a737441-1930-4402-8d77-b2bebba308a3", "48e6b7a6-50f5-4782-a5d4-53bb8f07e226", 0},
        {"sub_disk", "48e6b7a6-50f5-4782-a5d4-53bb8f07e226", std::nullopt},
        {"sub_processor", "PROCTHROTTLEMIN", std::nullopt},
        {"2a737441-1930-4402-8d77-b2bebba308a3", "000", std::nullopt},
    };
    for (const auto& sortie : {anglais, francais}) {
        const auto lu = analyserPlanAlim(sortie);
        EXPECT_EQ(lu.plan, "381b4222-f694-41f0-9685-ff5bb260df2e");
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.sous) + " " + c.param);
            EXPECT_EQ(lu.valeur(c.sous, c.param), c.attendue);
        }
    }
    // A tool that printed nothing gives an empty plan, not an exception.
    EXPECT_EQ(analyserPlanAlim("").plan, "");
}
