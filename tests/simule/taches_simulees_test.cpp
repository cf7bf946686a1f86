#include "taches_simulees.h"
#include "contrats/taches_contrat.h"
#include "pc_installe.h"

#include <gtest/gtest.h>

namespace {
class TachesSimuleesContrat : public ContratTaches {
  protected:
    ServiceFichiers& fichiers() override { return installe_.pc().fichiers(); }
    std::string dossierDefinitions() override { return installe_.dossier() + "/Windows/Temp"; }
    std::string dossierTaches() override { return installe_.dossier() + "/Windows/System32/Tasks"; }

    PCInstalle installe_;
};
}  // namespace

CONTRAT_TACHES(TachesSimuleesContrat)

TEST_F(TachesSimuleesContrat, RefusDeSchtasks) {
    const auto xml = definition(enOctetsUtf16(definitionTache("C:\\a.exe", "joueur")));
    const auto sansAction = definition(
        enOctetsUtf16(
            "<Task><Triggers><LogonTrigger/></Triggers><Actions Context=\"Author\"/></Task>"),
        "sans-action.xml");
    // Wine's tool takes half a document, which Windows refuses.
    const auto bonne = definitionTache("C:\\a.exe", "joueur");
    const auto moitie = definition(enOctetsUtf16(bonne.substr(0, bonne.size() / 2)), "moitie.xml");
    const struct {
        const char* cas;
        std::vector<std::string> arguments;
    } refus[] = {
        {"sans verbe", {"/TN", "x"}},
        {"sans nom", {"/Create", "/XML", xml, "/F"}},
        {"nom interdit", {"/Create", "/TN", "a|b", "/XML", xml, "/F"}},
        {"option inconnue", {"/Create", "/TN", "x", "/XML", xml, "/Z"}},
        {"sans action", {"/Create", "/TN", "x", "/XML", sansAction, "/F"}},
        {"création sans définition", {"/Create", "/TN", "x", "/SC", "ONLOGON"}},
        {"XML mal formé", {"/Create", "/TN", "x", "/XML", moitie, "/F"}},
    };
    for (const auto& r : refus) EXPECT_TRUE(lancer("schtasks", r.arguments).erreur) << r.cas;
    EXPECT_FALSE(creer("x", xml));
    EXPECT_TRUE(lancer("schtasks", {"/Create", "/TN", "x", "/XML", xml}).erreur)
        << "remplacer sans /F";
    EXPECT_TRUE(lancer("schtasks", {"/Delete", "/TN", "x"}).erreur) << "supprimer sans /F";
    EXPECT_TRUE(fichiers().existe(dossierTaches() + "\\x"));
}

TEST(TacheWine, SectionsRendues) {
    const std::string wine =
        "<!-- Task definition created by Wine -->\n<Task><RegistrationInfo/><Triggers/>"
        "<Principals><Principal></Principal></Principals><Settings><Enabled>true</Enabled>"
        "</Settings><Actions><Exec/></Actions></Task>\n";
    const auto source = definitionTache("C:\\a & b.exe", "joueur");
    const auto lue = lireTache(completerTacheWine(wine + "ngs>\n</Task>\n", source));
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->commande, "C:\\a & b.exe");
    EXPECT_EQ(lue->delai, "PT15S");
    EXPECT_EQ(lue->niveau, "HighestAvailable");
    EXPECT_EQ(lireTache(wine)->actions, 1);
    EXPECT_TRUE(lireTache(wine)->commande.empty());
}
