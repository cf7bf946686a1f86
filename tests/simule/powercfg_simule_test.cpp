#include "powercfg_simule.h"
#include "core/motif.h"
#include "core/win32.h"
#include "settings/plans_essai.h"
#include "test_pc.h"

#include <gtest/gtest.h>

namespace {
using Arguments = std::vector<std::string>;

const std::string hautesPerfs = "8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c";
const std::string introuvable =
    "The power scheme, subgroup or setting specified does not exist.\r\n";
const std::string invalide = "Invalid Parameters -- try \"/?\" for help\r\n";

std::vector<std::string> correspondances(const std::string& texte, const char* motif) {
    std::vector<std::string> trouvees;
    Motif(motif).pourChaque(texte, [&](const Groupes& g) {
        trouvees.emplace_back(g[0]);
        return true;
    });
    return trouvees;
}

std::vector<std::string> guids(const std::string& texte) {
    return correspondances(
        texte, "[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}");
}

std::vector<std::string> hexas(const std::string& texte) {
    return correspondances(texte, "0x[0-9a-fA-F]{8}");
}

struct AcDc {
    std::uint32_t ac = 0;
    std::uint32_t dc = 0;
    bool operator==(const AcDc&) const = default;
};

// As the program reads them: the last two hexadecimal numbers are AC then DC.
std::optional<AcDc> indexes(const std::string& sortie) {
    const auto h = hexas(sortie);
    if (h.size() < 2) return std::nullopt;
    return AcDc{static_cast<std::uint32_t>(std::stoul(h[h.size() - 2], nullptr, 16)),
                static_cast<std::uint32_t>(std::stoul(h.back(), nullptr, 16))};
}

void PrintTo(const AcDc& v, std::ostream* os) { *os << "{ac " << v.ac << ", dc " << v.dc << "}"; }

class PowercfgSimule : public TestPCDemo {
  protected:
    json& powercfg(json& etat) { return etat["outils"]["powercfg"]; }

    std::optional<AcDc> lire(const std::string& plan, const std::string& sous,
                             const std::string& param, const char* commande = "/q") {
        const auto sortie = lancer("powercfg", {commande, plan, sous, param});
        if (sortie.erreur) return std::nullopt;
        return indexes(sortie.sortie);
    }

    void modifier(const std::function<void(json&)>& modification) {
        pc().modifierEtatOutils([&](json& etat) { modification(powercfg(etat)); });
    }
};

// Every setting the program's catalogue names, spelt as the catalogue spells it.
const struct {
    const char* sous;
    const char* param;
    AcDc demo;
    bool plage;
} parametresDuCatalogue[] = {
    {"sub_processor", "PROCTHROTTLEMIN", {5, 5}, true},
    {"sub_processor", "PERFEPP", {33, 50}, true},
    {"sub_processor", "PERFEPP1", {33, 50}, true},
    {"sub_processor", "PROCTHROTTLEMAX", {99, 80}, true},
    {"sub_processor", "PERFBOOSTMODE", {1, 1}, false},
    {"sub_processor", "cpmincores", {10, 10}, true},
    {"sub_disk", "diskidle", {1200, 600}, true},
    {"2a737441-1930-4402-8d77-b2bebba308a3", "48e6b7a6-50f5-4782-a5d4-53bb8f07e226", {1, 1}, false},
    {"sub_pciexpress", "aspm", {1, 2}, false},
    {"19cbb8fa-5279-450e-9fac-8a3d5fedd0c1", "12bbebe6-58d6-4636-95bb-3217ef867c1a", {1, 2}, false},
};
}  // namespace

TEST_F(PowercfgSimule, PlanActifEtFormeDeLaRequete) {
    const auto actif = lancer("powercfg", {"/getactivescheme"});
    EXPECT_FALSE(actif.erreur);
    EXPECT_EQ(actif.sortie, "Power Scheme GUID: " + planEquilibre + "  (Balanced)\r\n");
    for (const auto& p : parametresDuCatalogue) {
        for (const char* commande : {"/q", "/qh"}) {
            SCOPED_TRACE(std::string(commande) + " " + p.sous + " " + p.param);
            const auto sortie = lancer("powercfg", {commande, "scheme_current", p.sous, p.param});
            ASSERT_FALSE(sortie.erreur);
            EXPECT_EQ(indexes(sortie.sortie), p.demo);
            const auto g = guids(sortie.sortie);
            ASSERT_EQ(g.size(), 3u);
            EXPECT_EQ(g[0], planEquilibre);
            EXPECT_NE(sortie.sortie.find("    Current DC Power Setting Index: "),
                      std::string::npos);
            EXPECT_NE(sortie.sortie.find(p.plage ? "      Minimum Possible Setting: 0x"
                                                 : "      Possible Setting Index: 000\r\n"),
                      std::string::npos);
        }
    }
    const auto boost =
        lancer("powercfg", {"/q", "scheme_current", "sub_processor", "PERFBOOSTMODE"});
    EXPECT_NE(boost.sortie.find("  Subgroup GUID: 54533251-82be-4824-96c1-47b60b740d00  (Processor "
                                "power management)\r\n    GUID Alias: SUB_PROCESSOR\r\n"),
              std::string::npos);
    EXPECT_NE(boost.sortie.find("    Power Setting GUID: be337238-0d82-4146-a960-4f3749d470c7  "
                                "(Processor performance boost mode)\r\n      GUID Alias: "
                                "PERFBOOSTMODE\r\n"),
              std::string::npos);
}

TEST_F(PowercfgSimule, AliasEtGuidSontEquivalents) {
    const Arguments reference{"/q", planEquilibre, "54533251-82be-4824-96c1-47b60b740d00",
                              "893dee8e-2bef-41e0-89c6-b55d0929964c"};
    const auto attendue = lancer("powercfg", reference).sortie;
    const Arguments variantes[] = {
        {"/q", "scheme_current", "sub_processor", "PROCTHROTTLEMIN"},
        {"-Q", "SCHEME_BALANCED", "SUB_PROCESSOR", "procthrottlemin"},
        {"/query", "381B4222-F694-41F0-9685-FF5BB260DF2E", "sub_processor",
         "893DEE8E-2BEF-41E0-89C6-B55D0929964C"},
    };
    for (const auto& arguments : variantes) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(lancer("powercfg", arguments).sortie, attendue);
    }
}

TEST_F(PowercfgSimule, EcrireACLaisseDCEtLesAutresPlans) {
    ASSERT_FALSE(lancer("powercfg", {"/setacvalueindex", "scheme_current", "sub_processor",
                                     "PROCTHROTTLEMIN", "100"})
                     .erreur);
    EXPECT_EQ(lire("scheme_current", "sub_processor", "PROCTHROTTLEMIN"), (AcDc{100, 5}));
    EXPECT_EQ(lire(hautesPerfs, "sub_processor", "PROCTHROTTLEMIN"), (AcDc{100, 5}));
    ASSERT_FALSE(
        lancer("powercfg", {"/setdcvalueindex", hautesPerfs, "sub_disk", "diskidle", "0"}).erreur);
    EXPECT_EQ(lire(hautesPerfs, "sub_disk", "DISKIDLE"), (AcDc{1200, 0}));
    EXPECT_EQ(lire(planEquilibre, "sub_disk", "DISKIDLE"), (AcDc{1200, 600}));
    const auto journal = pc().journal();
    ASSERT_EQ(journal.size(), 6u);
    EXPECT_EQ(journal[0], json::parse(R"({"programme": "powercfg", "arguments": [
        "/setacvalueindex", "scheme_current", "sub_processor", "PROCTHROTTLEMIN", "100"]})"));
}

TEST_F(PowercfgSimule, PlanCacheActiveParSaCopie) {
    modifier([](json& p) { p["plans"][1]["cache"] = true; });
    const auto refus = lancer("powercfg", {"/setactive", hautesPerfs});
    ASSERT_TRUE(refus.erreur);
    EXPECT_EQ(refus.sortie, introuvable);

    const auto copie = lancer("powercfg", {"-duplicatescheme", hautesPerfs});
    ASSERT_FALSE(copie.erreur);
    const auto g = guids(copie.sortie);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(copie.sortie, "Power Scheme GUID: " + g[0] + "  (High performance)\r\n");
    EXPECT_NE(g[0], hautesPerfs);
    ASSERT_FALSE(lancer("powercfg", {"/setactive", g[0]}).erreur);
    EXPECT_EQ(lancer("powercfg", {"/getactivescheme"}).sortie, copie.sortie);
    EXPECT_EQ(lire("scheme_current", "sub_processor", "PERFBOOSTMODE"), (AcDc{2, 2}));

    // Each copy is a new plan.
    const auto seconde = guids(lancer("powercfg", {"-duplicatescheme", hautesPerfs}).sortie);
    ASSERT_EQ(seconde.size(), 1u);
    EXPECT_NE(seconde[0], g[0]);
}

TEST_F(PowercfgSimule, ParametreCacheVisibleAvecQhSeulement) {
    modifier([](json& p) { p["parametresCaches"] = {"36687f9e-e3a5-4dbf-b1dc-15eb381c6864"}; });
    const auto q = lancer("powercfg", {"/q", "scheme_current", "sub_processor", "PERFEPP1"});
    EXPECT_FALSE(q.erreur);
    EXPECT_EQ(indexes(q.sortie), std::nullopt);
    EXPECT_EQ(lire("scheme_current", "sub_processor", "PERFEPP1", "/qh"), (AcDc{33, 50}));
    EXPECT_EQ(lire("scheme_current", "sub_processor", "PERFEPP"), (AcDc{33, 50}));
}

TEST_F(PowercfgSimule, QhInconnuDUnAncienWindows) {
    modifier([](json& p) { p["qh"] = false; });
    const auto qh = lancer("powercfg", {"/qh", "scheme_current", "sub_processor", "PERFEPP"});
    ASSERT_TRUE(qh.erreur);
    EXPECT_EQ(qh.sortie, invalide);
    EXPECT_EQ(lire("scheme_current", "sub_processor", "PERFEPP"), (AcDc{33, 50}));
}

TEST_F(PowercfgSimule, HibernationDansLeRegistre) {
    const auto lireRegistre = [this] {
        return pc().registre().lire(Racine::HKLM, "SYSTEM\\CurrentControlSet\\Control\\Power",
                                    "HibernateEnabled");
    };
    for (const auto& [argument, octet] : {std::pair{"off", 0}, {"ON", 1}, {"Off", 0}}) {
        SCOPED_TRACE(argument);
        ASSERT_FALSE(lancer("powercfg", {"/hibernate", argument}).erreur);
        const auto valeur = lireRegistre();
        ASSERT_TRUE(valeur.ok());
        EXPECT_EQ(valeur->type, 4u);
        EXPECT_EQ(valeur->donnees, (Octets{static_cast<std::uint8_t>(octet), 0, 0, 0}));
        EXPECT_EQ(pc().etatOutils()["outils"]["powercfg"]["hibernation"], octet == 1);
    }
}

TEST_F(PowercfgSimule, RefusSansRienChanger) {
    modifier(
        [](json& p) { p["plans"][0]["valeurs"].erase("0cc5b647-c1df-4637-891a-dec35c318583"); });
    const auto avant = pc().etatOutils()["outils"]["powercfg"];
    const struct {
        Arguments arguments;
        const std::string& texte;
    } cas[] = {
        {{"/q", "11111111-2222-3333-4444-555555555555", "sub_processor", "PERFEPP"}, introuvable},
        {{"/q", "scheme_current", "sub_graphics", "PERFEPP"}, introuvable},
        {{"/q", "scheme_current", "sub_disk", "PERFEPP"}, introuvable},
        {{"/qh", "scheme_current", "sub_processor", "PERFEPP2"}, introuvable},
        {{"/q", "scheme_current", "sub_processor", "cpmincores"}, introuvable},
        {{"/setactive", "scheme_nope"}, introuvable},
        {{"-duplicatescheme", "11111111-2222-3333-4444-555555555555"}, introuvable},
        {{"/setacvalueindex", "scheme_current", "sub_processor", "cpmincores", "100"}, introuvable},
        {{"/setacvalueindex", "scheme_current", "sub_processor", "PROCTHROTTLEMIN", "101"},
         invalide},
        {{"/setacvalueindex", "scheme_current", "sub_processor", "PERFBOOSTMODE", "7"}, invalide},
        {{"/setacvalueindex", "scheme_current", "sub_disk", "diskidle", "4294967296"}, invalide},
        {{"/setdcvalueindex", "scheme_current", "sub_disk", "diskidle", "-1"}, invalide},
        {{"/setdcvalueindex", "scheme_current", "sub_disk", "diskidle", "0x10"}, invalide},
        {{"/setdcvalueindex", "scheme_current", "sub_disk", "diskidle", ""}, invalide},
        {{"/setacvalueindex", "scheme_current", "sub_disk", "diskidle"}, invalide},
        {{"/q", "scheme_current", "sub_disk", "diskidle", "x"}, invalide},
        {{"/hibernate", "maybe"}, invalide},
        {{"/getactivescheme", "x"}, invalide},
        {{"/frobnicate"}, invalide},
        {{"getactivescheme"}, invalide},
        {{}, invalide},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto sortie = lancer("powercfg", c.arguments);
        EXPECT_TRUE(sortie.erreur);
        EXPECT_EQ(sortie.sortie, c.texte);
    }
    EXPECT_EQ(pc().etatOutils()["outils"]["powercfg"], avant);
}

TEST(PowercfgSansRegistre, EtatSeulEtEtatVide) {
    json etat = json::object();
    EXPECT_EQ(executerOutil(etat, "powercfg", {"/getactivescheme"}).code, 1u);
    EXPECT_EQ(executerOutil(etat, "powercfg", {"/hibernate", "off"}).code, 0u);
    EXPECT_EQ(etat["outils"]["powercfg"]["hibernation"], false);
}

// A plan listed whole, or one of its subgroups: the plan and its alias, then each subgroup with
// every setting the plan has, in the blocks a one-setting query prints.
TEST_F(PowercfgSimule, ListeDUnPlanEntierOuDUnSousGroupe) {
    modifier([](json& p) { p["parametresCaches"] = {"36687f9e-e3a5-4dbf-b1dc-15eb381c6864"}; });
    const auto tout = lancer("powercfg", {"/qh"});
    ASSERT_FALSE(tout.erreur);
    EXPECT_EQ(tout.sortie.rfind("Power Scheme GUID: " + planEquilibre +
                                    "  (Balanced)\r\n  GUID Alias: SCHEME_BALANCED\r\n  Subgroup "
                                    "GUID: 54533251-82be-4824-96c1-47b60b740d00",
                                0),
              0u);
    EXPECT_EQ(lancer("powercfg", {"/qh", "scheme_current"}).sortie, tout.sortie);
    EXPECT_EQ(lancer("powercfg", {"-QH", planEquilibre}).sortie, tout.sortie);
    const auto visibles = lancer("powercfg", {"/q", "scheme_current"});
    ASSERT_FALSE(visibles.erreur);
    for (const auto& p : parametresDuCatalogue) {
        SCOPED_TRACE(std::string(p.sous) + " " + p.param);
        const auto seul = lancer("powercfg", {"/qh", "scheme_current", p.sous, p.param}).sortie;
        const auto bloc = seul.substr(seul.find("    Power Setting GUID: "));
        EXPECT_NE(tout.sortie.find(bloc), std::string::npos);
        EXPECT_EQ(visibles.sortie.find(bloc) != std::string::npos,
                  std::string(p.param) != "PERFEPP1")
            << "/q leaves the hidden setting out";
    }
    const auto disque = lancer("powercfg", {"/q", "scheme_current", "sub_disk"});
    ASSERT_FALSE(disque.erreur);
    EXPECT_EQ(guids(disque.sortie).size(), 3u) << disque.sortie;
    EXPECT_EQ(indexes(disque.sortie), (AcDc{1200, 600}));
    EXPECT_EQ(lancer("powercfg", {"/q", "scheme_current", "sub_graphics"}).sortie, introuvable);
}
