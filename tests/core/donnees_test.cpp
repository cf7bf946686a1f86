#include "core/donnees.h"

#include "test_pc.h"

#include <filesystem>
#include <fstream>

namespace {
std::string lireTexte(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void ecrireTexte(const std::string& chemin, const std::string& texte) {
    std::ofstream(chemin, std::ios::binary) << texte;
}
}  // namespace

class Donnees_ : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        pc().systeme().definirVariable("LOCALAPPDATA", dossier());
        chemin = dossier() + "/Vellumtide.json";
    }
    std::string chemin;
};

TEST_F(Donnees_, PremierDemarrageCreeLeFichier) {
    chargerDonnees();
    EXPECT_EQ(lireTexte(chemin), "{\n  \"sauvegardes\": {}\n}");
}

TEST_F(Donnees_, EmplacementDeRepli) {
    pc().systeme().definirVariable("LOCALAPPDATA", "");
    pc().systeme().definirDossier(DossierConnu::DonneesLocales, dossier() + "/cache");
    EXPECT_EQ(cheminDonnees(), dossier() + "/cache/Vellumtide.json");
    pc().systeme().definirDossier(DossierConnu::DonneesLocales, std::nullopt);
    EXPECT_EQ(cheminDonnees(), "Vellumtide.json");
    pc().systeme().definirVariable("LOCALAPPDATA", "C:\\Users\\Élodie\\AppData\\Local");
    EXPECT_EQ(cheminDonnees(), "C:\\Users\\Élodie\\AppData\\Local\\Vellumtide.json");
}

TEST_F(Donnees_, LaPremiereSauvegardeGagne) {
    chargerDonnees();
    ASSERT_FALSE(sauvegarder("mode-jeu", json::array({1})));
    const auto apres = lireTexte(chemin);
    std::filesystem::remove(chemin);
    EXPECT_FALSE(sauvegarder("mode-jeu", json::array({2})));
    EXPECT_FALSE(std::filesystem::exists(chemin)) << "file rewritten for nothing";
    json lu;
    ASSERT_TRUE(lireSauvegarde("mode-jeu", lu));
    EXPECT_EQ(lu, json::array({1}));
    EXPECT_NE(apres.find("\"mode-jeu\": [\n      1\n    ]"), std::string::npos) << apres;
}

TEST_F(Donnees_, SuppressionEtRelecture) {
    chargerDonnees();
    ASSERT_FALSE(sauvegarder("b", true));
    ASSERT_FALSE(sauvegarder("a", sauvegardeOC{10, 20}));
    EXPECT_TRUE(aSauvegarde("a"));
    sauvegardeOC oc;
    EXPECT_TRUE(lireSauvegarde("a", oc));
    EXPECT_EQ(oc.Memoire, 20);
    EXPECT_FALSE(lireSauvegarde("b", oc)) << "a marker is not an overclock record";
    EXPECT_FALSE(lireSauvegarde("absent", oc));

    std::filesystem::remove(chemin);
    supprimerSauvegarde("absent");
    EXPECT_FALSE(std::filesystem::exists(chemin));
    supprimerSauvegarde("a");
    EXPECT_FALSE(aSauvegarde("a"));
    EXPECT_EQ(lireTexte(chemin), "{\n  \"sauvegardes\": {\n    \"b\": true\n  }\n}");
}

TEST_F(Donnees_, EchecDEcritureSignaleMaisGardeEnMemoire) {
    pc().systeme().definirVariable("LOCALAPPDATA", dossier() + "/absent");
    chargerDonnees();
    EXPECT_TRUE(sauvegarder("x", 1).has_value());
    EXPECT_TRUE(aSauvegarde("x"));
    pc().systeme().definirVariable("LOCALAPPDATA", dossier());
    ASSERT_FALSE(sauvegarder("y", 2));
    EXPECT_NE(lireTexte(chemin).find("\"x\": 1"), std::string::npos);
}

TEST_F(Donnees_, FichierEndommageMisDeCote) {
    const std::string abime = "{\"sauvegardes\": {\"mode-jeu\": [";
    ecrireTexte(chemin, abime);
    pc().systeme().definirHeureUnix(1765000000);
    chargerDonnees();
    EXPECT_EQ(lireTexte(chemin + ".endommage-1765000000"), abime);
    EXPECT_EQ(lireTexte(chemin), abime) << "the file is replaced only by the next write";
    EXPECT_FALSE(aSauvegarde("mode-jeu"));
    ASSERT_FALSE(sauvegarder("z", true));
    EXPECT_EQ(lireTexte(chemin + ".endommage-1765000000"), abime);
}

TEST_F(Donnees_, FichierPropreNonCopie) {
    ecrireTexte(chemin, R"({"sauvegardes": null, "langue": "en", "inconnue": 1})");
    chargerDonnees();
    EXPECT_EQ(langueMemorisee(), "en");
    for (const auto& entree : std::filesystem::directory_iterator(dossier())) {
        EXPECT_EQ(entree.path().filename().string().find("endommage"), std::string::npos);
    }
    memoriserLangue("fr");
    EXPECT_EQ(lireTexte(chemin), "{\n  \"sauvegardes\": {},\n  \"langue\": \"fr\"\n}");
}

TEST_F(Donnees_, Accesseurs) {
    chargerDonnees();
    EXPECT_TRUE(modePartieActif());
    EXPECT_TRUE(demarrageActif());
    memoriserModePartie(false);
    EXPECT_FALSE(modePartieActif());

    ajouterJeuPerso("Jeu", "C:\\Jeux\\Jeu.exe");
    ajouterJeuPerso("Autre nom", "c:\\JEUX\\jeu.EXE");
    ASSERT_EQ(jeuxPerso().size(), 1u);
    EXPECT_EQ(jeuxPerso()[0].Nom, "Jeu");

    memoriserBench("d1", false, 1, 2, 3, 4);
    EXPECT_EQ(resultatsBench().reference->Date, "d1");
    memoriserBench("d2", false, 1, 2, 3, 4);
    EXPECT_EQ(resultatsBench().reference->Date, "d1");
    EXPECT_EQ(resultatsBench().dernier->Date, "d2");
    memoriserBench("d3", true, 1, 2, 3, 4);
    EXPECT_EQ(resultatsBench().reference->Date, "d3");

    memoriserOC(sauvegardeOC{150, 300});
    EXPECT_EQ(ocChoisi()->Coeur, 150);
    memoriserOC(std::nullopt);
    EXPECT_FALSE(ocChoisi());
    memoriserVentilo("fixe", 70);
    memoriserFiltre("nuit");
    EXPECT_EQ(modeVentilo(), "fixe");
    EXPECT_EQ(filtreActuel(), "nuit");

    chargerDonnees();
    EXPECT_FALSE(modePartieActif());
    EXPECT_EQ(jeuxPerso().size(), 1u);
    EXPECT_EQ(donnees.VentiloFixe, 70);
}
