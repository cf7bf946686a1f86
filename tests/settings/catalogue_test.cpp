/*
 * Checks which settings the catalogue offers, in which order, and which of them it recommends for
 * a given machine. The list is built anew from the processor and Wi-Fi detected at that moment, so
 * the simulated PC has to be changed before the list is requested. One test compares it position
 * by position with a fixed list of ids and counts the categories. The other walks a table of
 * machine variants on one PC, looks entries up by id, and puts the hardware back before the next
 * row.
 */
#include "settings/catalogue.h"

#include "core/donnees.h"
#include "raisons.h"
#include "settings/registre.h"
#include "settings/reglage_protege.h"
#include "test_pc.h"
#include "variantes.h"

#include <map>

namespace {
// Positions are the indexes the rest of the program toggles settings by.
const std::vector<std::string> ordre = {"mode-jeu",
                                        "plan-alim",
                                        "boost-processeur",
                                        "priorite-cpu",
                                        "reactivite",
                                        "gpu-priorite",
                                        "power-throttling",
                                        "hags",
                                        "ntfs",
                                        "distribution",
                                        "disque-veille",
                                        "demarrage-rapide",
                                        "mpo",
                                        "hvci",
                                        "parking",
                                        "usb-veille",
                                        "pcie",
                                        "msi",
                                        "noyau-ram",
                                        "hibernation",
                                        "game-dvr",
                                        "plein-ecran",
                                        "jeux-fenetres",
                                        "gamebar",
                                        "touches-remanentes",
                                        "son-attenuation",
                                        "son-demarrage",
                                        "son-priorite",
                                        "accel-souris",
                                        "clavier",
                                        "animations",
                                        "menus",
                                        "fermeture-rapide",
                                        "effets-perf",
                                        "dossiers",
                                        "survol",
                                        "delai-demarrage",
                                        "transparence",
                                        "telemetrie",
                                        "pubs",
                                        "bing",
                                        "maj-reboot",
                                        "widgets",
                                        "copilot",
                                        "recall",
                                        "historique",
                                        "edge-fond",
                                        "cortana",
                                        "rapports-erreurs",
                                        "pub-id",
                                        "astuces",
                                        "verrouillage",
                                        "apps-fond",
                                        "throttling",
                                        "nagle",
                                        "latence-carte",
                                        "wifi-perf",
                                        "carte-reseau",
                                        "dns",
                                        "svc-telemetrie",
                                        "svc-inutiles",
                                        "svc-inutiles-2",
                                        "svc-geoloc",
                                        "svc-sysmain",
                                        "svc-recherche",
                                        "svc-xbox",
                                        "svc-impression"};

// Searches the list in order and returns a copy of the first match. An unknown id throws with the
// id as its message, so a renamed entry stops the test instead of being compared as an empty
// record.
InfoReglage infoDe(const listeReglages& liste, const std::string& id) {
    for (const auto& r : liste) {
        if (auto info = r->Info(); info.ID == id) return info;
    }
    throw std::out_of_range(id);
}
}  // namespace

class Catalogue : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        chargerDonneesIci();
    }
    // Detection runs again at each call, so call it after the variant is in place; a list built
    // earlier was built for the previous machine.
    listeReglages pourCePC() { return catalogue(detecterProcesseur(), detecterWifi()); }
};

TEST_F(Catalogue, SoixanteSeptEntreesDansLOrdre) {
    const auto liste = pourCePC();
    // Has to be an ASSERT: the loop indexes ordre with positions of liste, and a longer catalogue
    // would read past its end.
    ASSERT_EQ(liste.size(), ordre.size());
    std::map<std::string, int> parCategorie;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto info = liste[i]->Info();
        EXPECT_EQ(info.ID, ordre[i]) << i;
        // Nothing has been applied on the fresh demo PC, so no entry may show as active or as
        // undoable.
        EXPECT_FALSE(info.Actif || info.Annulable) << info.ID;
        EXPECT_FALSE(info.Nom.empty() || info.Description.empty()) << info.ID;
        // A category met for the first time starts at 0. Comparing whole maps therefore also
        // catches a new or misspelt category, not just a wrong count.
        ++parCategorie[info.Categorie];
    }
    // The counts add up to the 67 entries: 10 + 10 + 5 + 3 + 2 + 8 + 15 + 6 + 8. Adding an entry
    // means changing ordre, its category here and the range of the round-trip tests.
    const std::map<std::string, int> attendu{{"perf", 10},        {"expert", 10}, {"jeux", 5},
                                             {"son", 3},          {"entrees", 2}, {"visuel", 8},
                                             {"arriereplan", 15}, {"reseau", 6},  {"services", 8}};
    EXPECT_EQ(parCategorie, attendu);
}

TEST_F(Catalogue, RecommandationsSelonLePC) {
    // Turns a reason into the sentence shown: "déconseillé" becomes "Déconseillé.". It replaces a
    // single byte, so the reason must begin with an unaccented letter, and an empty one would make
    // substr throw; the table writes "" directly where there is no reason.
    const auto affichee = [](const std::string& raison) { return "D" + raison.substr(1) + "."; };
    // Expected results per machine. boost, bridage and wifi are the recommendations of three
    // settings; raisonPlan is shared by "plan-alim" and "parking", and raisonBridage belongs to
    // "power-throttling". An empty reason means that the description must not advise against the
    // setting.
    const struct {
        const char* nom;
        std::function<void(PCSimule&)> variante;
        bool boost, bridage, wifi;
        std::string raisonPlan, raisonBridage;
    } cas[] = {
        {"démo", [](PCSimule&) {}, true, true, true, "", ""},
        {"X3D un cache", varianteX3DUnCache, true, true, true, "", ""},
        {"X3D deux caches", varianteX3DDeuxCaches, true, true, true, affichee(raisonX3D), ""},
        {"hybride", varianteIntelHybride, true, false, true, affichee(raisonHybride),
         affichee(raisonHybride)},
        {"portable", [](PCSimule& p) { variantePortable(p); }, false, false, true, "", ""},
        {"sans Wi-Fi", varianteSansWifi, true, true, false, "", ""},
    };
    for (const auto& c : cas) {
        c.variante(pc());
        const auto liste = pourCePC();
        EXPECT_EQ(infoDe(liste, "boost-processeur").Recommande, c.boost) << c.nom;
        EXPECT_EQ(infoDe(liste, "power-throttling").Recommande, c.bridage) << c.nom;
        EXPECT_EQ(infoDe(liste, "wifi-perf").Recommande, c.wifi) << c.nom;
        for (const auto& [id, raison] :
             {std::pair{"plan-alim", c.raisonPlan}, std::pair{"parking", c.raisonPlan},
              std::pair{"power-throttling", c.raisonBridage}}) {
            const auto info = infoDe(liste, id);
            // Without a reason only the wording is checked, not the recommendation: on "portable",
            // "power-throttling" is not recommended and yet carries no such text.
            if (raison.empty()) {
                EXPECT_EQ(info.Description.find("Déconseillé"), std::string::npos) << c.nom << id;
            } else {
                // The reason takes the place of the whole description, hence the equality instead
                // of a search.
                EXPECT_EQ(info.Description, raison) << c.nom << id;
                EXPECT_FALSE(info.Recommande) << c.nom << id;
            }
        }
        // The rows share one PC, so the processor, battery flag and adapters are set back here.
        // Otherwise "sans Wi-Fi", which expects the boost to be recommended, would inherit the
        // state of "portable" before it.
        varianteX3DUnCache(pc());
        pc().systeme().definirDrapeauBatterie(128);
        pc().systeme().definirAdaptateurs({ReponseAdaptateurs{0, 0, {6, 71}}});
    }
}
