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

const std::string illisible =
    "le fichier de données de Vellumtide ne peut pas être lu. Ferme le programme qui "
    "l'utilise, puis relance Vellumtide";
const std::string nonMisDeCote =
    "le fichier de données de Vellumtide est endommagé et n'a pas pu être mis de côté. "
    "Relance Vellumtide";
}  // namespace

class Donnees_ : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        pc().systeme().definirVariable("LOCALAPPDATA", dossier());
        chemin = dossier() + "/Vellumtide.json";
    }

    // The file on disk holds what this run could not take in: no change needing a backup
    // goes ahead, and no write of any kind replaces the file.
    void verifierJamaisRemplace(const std::string& original, const std::string& raison) {
        const auto refus = sauvegarder("svc-xbox", true);
        ASSERT_TRUE(refus.has_value());
        EXPECT_EQ(refus->texte, raison);
        EXPECT_FALSE(aSauvegarde("svc-xbox"));
        memoriserLangue("en");
        EXPECT_EQ(lireTexte(chemin), original);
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

// A backup that never reached the disk does not count: the retry is refused as well.
TEST_F(Donnees_, SauvegardeNonEcriteOubliee) {
    pc().systeme().definirVariable("LOCALAPPDATA", dossier() + "/absent");
    chargerDonnees();
    EXPECT_TRUE(sauvegarder("x", 1).has_value());
    EXPECT_FALSE(aSauvegarde("x"));
    EXPECT_TRUE(sauvegarder("x", 1).has_value());
    pc().systeme().definirVariable("LOCALAPPDATA", dossier());
    ASSERT_FALSE(sauvegarder("y", 2));
    EXPECT_EQ(lireTexte(chemin), "{\n  \"sauvegardes\": {\n    \"y\": 2\n  }\n}");
}

TEST_F(Donnees_, FichierEndommageMisDeCote) {
    const std::string tronque = "{\"sauvegardes\": {\"mode-jeu\": [";
    std::string profond = "{\"sauvegardes\": {\"mode-jeu\": ";
    profond.append(60000, '[').append(60000, ']').append("}}");
    for (const auto& abime : {tronque, profond}) {
        SCOPED_TRACE(abime.substr(0, 40));
        std::filesystem::remove(chemin + ".endommage-1765000000");
        ecrireTexte(chemin, abime);
        pc().systeme().definirHeureUnix(1765000000);
        chargerDonnees();
        EXPECT_EQ(lireTexte(chemin + ".endommage-1765000000"), abime);
        EXPECT_EQ(lireTexte(chemin), abime) << "the file is replaced only by the next write";
        EXPECT_FALSE(aSauvegarde("mode-jeu"));
        ASSERT_FALSE(sauvegarder("z", true));
        EXPECT_EQ(lireTexte(chemin + ".endommage-1765000000"), abime);
    }
}

// The copy's name is predictable in a folder the user can write: a link planted there is
// not followed, and without its copy the damaged file must outlive the run.
TEST_F(Donnees_, CopieDeCoteJamaisAuTraversDUnLien) {
    const std::string abime = "{\"sauvegardes\": {\"mode-jeu\": [";
    const std::string victime = dossier() + "/victime.txt";
    ecrireTexte(chemin, abime);
    ecrireTexte(victime, "intact");
    std::error_code erreur;
    std::filesystem::create_symlink(victime, chemin + ".endommage-1765000000", erreur);
    if (erreur || !std::filesystem::is_symlink(chemin + ".endommage-1765000000")) {
        GTEST_SKIP() << "no link can be made here";
    }
    pc().systeme().definirHeureUnix(1765000000);
    chargerDonnees();
    EXPECT_EQ(lireTexte(victime), "intact");
    verifierJamaisRemplace(abime, nonMisDeCote);
}

// Held open by another program for a moment: read again until it lets go.
TEST_F(Donnees_, FichierOccupeRelu) {
    ecrireTexte(chemin, R"({"sauvegardes": {"mode-jeu": true}})");
    pc().fichiers().refuserLectures(chemin, 5);
    chargerDonnees();
    EXPECT_TRUE(aSauvegarde("mode-jeu"));
}

// Still unreadable after a few seconds: its backups must survive the run, even once the
// other program lets go.
TEST_F(Donnees_, FichierIllisibleJamaisRemplace) {
    const std::string original = R"({"sauvegardes": {"mode-jeu": true}})";
    ecrireTexte(chemin, original);
    pc().fichiers().refuserLectures(chemin, 1000);
    chargerDonnees();
    EXPECT_GE(pc().systeme().tempsPatiente(), std::chrono::seconds(2));
    EXPECT_LE(pc().systeme().tempsPatiente(), std::chrono::seconds(5));
    pc().fichiers().refuserLectures(chemin, 0);
    verifierJamaisRemplace(original, illisible);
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

    memoriserBench({"d1", 1, 2, 3, 4}, false);
    EXPECT_EQ(resultatsBench().reference->Date, "d1");
    memoriserBench({"d2", 1, 2, 3, 4}, false);
    EXPECT_EQ(resultatsBench().reference->Date, "d1");
    EXPECT_EQ(resultatsBench().dernier->Date, "d2");
    memoriserBench({"d3", 1, 2, 3, 4}, true);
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

// The count is read from a file anything of the user's can write: its largest value stays.
TEST_F(Donnees_, CompteDeLancementsSature) {
    ecrireTexte(chemin, R"({"sauvegardes": {}, "lancements": 9223372036854775806})");
    chargerDonnees();
    EXPECT_EQ(compterLancement(), 9223372036854775807);
    EXPECT_EQ(compterLancement(), 9223372036854775807);
}
