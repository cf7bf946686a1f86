#include "contrats/installation_contrat.h"
#include "contrats/services_contrat.h"
#include "core/win32.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <thread>

namespace {
namespace fs = std::filesystem;

class ServicesSimules : public TestPC {
  protected:
    std::vector<std::string> contenu() const {
        std::vector<std::string> noms;
        for (const auto& entree : fs::directory_iterator(dossier() + "/f")) {
            noms.push_back(entree.path().filename().string());
        }
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

Octets png(std::uint32_t largeur, std::uint32_t hauteur) {
    Octets o{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (auto n : {largeur, hauteur}) {
        for (int decalage = 24; decalage >= 0; decalage -= 8) {
            o.push_back(static_cast<std::uint8_t>(n >> decalage));
        }
    }
    o.insert(o.end(), {8, 6, 0, 0, 0});
    return o;
}
}  // namespace

TEST_F(ServicesSimules, EcritureAtomiqueRemplaceSansLaisserDeTemporaire) {
    auto& fichiers = pc().fichiers();
    fs::create_directories(dossier() + "/f");
    const auto chemin = dossier() + "/f/Vellumtide.json";
    EXPECT_FALSE(fichiers.existe(chemin));
    ASSERT_FALSE(fichiers.ecrireAtomique(chemin, "premier"));
    ASSERT_FALSE(fichiers.ecrireAtomique(chemin, std::string("deux\0octets", 11)));
    EXPECT_EQ(*fichiers.lire(chemin), std::string("deux\0octets", 11));
    EXPECT_EQ(contenu(), std::vector<std::string>{"Vellumtide.json"});
}

// A folder in the way makes the replacement fail: the old state stays, no debris.
TEST_F(ServicesSimules, EcritureAtomiqueRateeNeLaisseRien) {
    auto& fichiers = pc().fichiers();
    fs::create_directories(dossier() + "/f/bloque/dedans");
    const auto statut = fichiers.ecrireAtomique(dossier() + "/f/bloque", "x");
    ASSERT_TRUE(statut);
    EXPECT_EQ(statut->texte, "impossible d'écrire le fichier " + dossier() + "/f/bloque");
    EXPECT_EQ(contenu(), std::vector<std::string>{"bloque"});
    EXPECT_TRUE(fichiers.ecrireAtomique(dossier() + "/absent/x.json", "x"));
}

TEST_F(ServicesSimules, LectureEcritureRenommage) {
    auto& fichiers = pc().fichiers();
    fs::create_directories(dossier() + "/f");
    EXPECT_FALSE(fichiers.lire(dossier() + "/f/absent").ok());
    ASSERT_FALSE(fichiers.ecrireNouveau(dossier() + "/f/a", "court"));
    EXPECT_TRUE(fichiers.ecrireNouveau(dossier() + "/f/a", "long contenu"));
    fichiers.refuserLectures(dossier() + "/f/a", 2);
    EXPECT_FALSE(fichiers.lire(dossier() + "/f/a").ok());
    EXPECT_FALSE(fichiers.lire(dossier() + "/f/a").ok());
    EXPECT_EQ(*fichiers.lire(dossier() + "/f/a"), "court");
    ASSERT_FALSE(fichiers.renommer(dossier() + "/f/a", dossier() + "/f/b"));
    EXPECT_EQ(*fichiers.lire(dossier() + "/f/b"), "court");
    EXPECT_EQ(contenu(), std::vector<std::string>{"b"});
    EXPECT_TRUE(fichiers.renommer(dossier() + "/f/a", dossier() + "/f/c"));
}

TEST_F(ServicesSimules, FaitsDuSystemeReglables) {
    auto& systeme = *plateforme().systeme;
    const auto local = systeme.dossier(DossierConnu::DonneesLocales);
    ASSERT_TRUE(local);
    EXPECT_TRUE(local->starts_with(dossier()));
    EXPECT_TRUE(fs::is_directory(*local));
    EXPECT_EQ(systeme.variable("localappdata"), *local);
    EXPECT_TRUE(fs::is_directory(systeme.variable("TEMP")));
    EXPECT_EQ(systeme.espaceDisque("c:\\")->total, systeme.espaceDisque("C:\\")->total);
    EXPECT_FALSE(systeme.espaceDisque("D:\\"));

    pc().systeme().definirVariable("LocalAppData", "");
    pc().systeme().definirDossier(DossierConnu::Bureau, std::nullopt);
    pc().systeme().definirAdministrateur(false);
    pc().systeme().definirMemoire(std::nullopt);
    pc().systeme().definirArguments({"--demarrage"});
    EXPECT_EQ(systeme.variable("LOCALAPPDATA"), "");
    EXPECT_FALSE(systeme.dossier(DossierConnu::Bureau));
    EXPECT_FALSE(systeme.estAdministrateur());
    EXPECT_FALSE(systeme.memoire());
    EXPECT_EQ(systeme.arguments(), std::vector<std::string>{"--demarrage"});
}

TEST_F(ServicesSimules, VerrouDInstance) {
    auto& systeme = *plateforme().systeme;
    auto premier = systeme.verrouInstance(0);
    ASSERT_TRUE(premier);
    EXPECT_FALSE(systeme.verrouInstance(0));
    premier.reset();
    EXPECT_FALSE(pc().systeme().verrouInstanceTenu());

    pc().systeme().definirAutreCopie(true);
    EXPECT_FALSE(systeme.verrouInstance(20));
    // The other copy ends while the newcomer waits.
    auto attente = std::async(std::launch::async, [&] { return systeme.verrouInstance(60'000); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pc().systeme().definirAutreCopie(false);
    EXPECT_TRUE(attente.get());
}

TEST_F(ServicesSimules, ShellRetientLesDemandes) {
    message("Vellumtide a besoin des droits administrateur.");
    ouvrir("https://example.invalid/pilotes", "");
    ouvrir("C:\\Windows\\explorer.exe", "/select,x");
    EXPECT_TRUE(relancerEnAdmin());
    pc().shell().definirReponseElevation(false);
    EXPECT_FALSE(relancerEnAdmin());
    plateforme().shell->montrerAutreInstance();
    EXPECT_EQ(pc().shell().messages(),
              std::vector<std::string>{"Vellumtide a besoin des droits administrateur."});
    EXPECT_EQ(pc().shell().ouvertures(),
              (std::vector<Ouverture>{{"https://example.invalid/pilotes", ""},
                                      {"C:\\Windows\\explorer.exe", "/select,x"}}));
    EXPECT_EQ(pc().shell().demandesElevation(), 2);
    EXPECT_EQ(pc().shell().autreInstanceMontree(), 1);
}

TEST_F(ServicesSimules, ImagesPng) {
    const auto image = chargerImage(png(600, 900));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur(), 600);
    EXPECT_EQ(image->hauteur(), 900);
    auto signatureFausse = png(1, 1);
    signatureFausse[1] = 'J';
    auto autreBloc = png(1, 1);
    autreBloc[12] = 'X';
    auto tronque = png(1, 1);
    tronque.resize(23);
    for (const auto& octets : {Octets{}, Octets{0x89, 'P', 'N', 'G'}, tronque, signatureFausse,
                               autreBloc, png(0, 10), png(10, 0), png(0x80000000u, 1)}) {
        EXPECT_FALSE(chargerImage(octets));
    }
}

TEST_F(ServicesSimules, EchelleEtGdiPlus) {
    pc().graphique().definirEchelle(1.5f);
    initDPI();
    EXPECT_EQ(echelle, 1.5f);
    EXPECT_TRUE(initGDIPlus());
    pc().graphique().definirDemarrageGDIPlus(false);
    EXPECT_FALSE(initGDIPlus());
    echelle = 1.0f;
}

namespace {
// A contract's simulated side: a PC of its own, with the test folder made.
template <class Contrat>
class SurLePCSimule : public Contrat {
  protected:
    void SetUp() override { ASSERT_FALSE(pc().fichiers().creerDossiers(dossierEssai())); }
    ServiceFichiers& fichiers() override { return pc().fichiers(); }
    std::string dossierEssai() override { return "C:\\Essai"; }
    PCSimule& pc() { return installe_.pc(); }

  private:
    PCInstalle installe_;
};

class ServicesSimulesContrat : public SurLePCSimule<ContratServices> {
  protected:
    void SetUp() override {
        pc().shell().definirFichierChoisi("C:\\choisi.exe");
        SurLePCSimule::SetUp();
    }
    ServiceShell& shell() override { return pc().shell(); }
};
}  // namespace

CONTRAT_SERVICES(ServicesSimulesContrat)

TEST_F(ServicesSimules, DialogueRefuseSansRienMontrer) {
    pc().shell().definirFichierChoisi("C:\\choisi.exe");
    EXPECT_EQ(pc().shell().choisirFichier("Choisis", {{"Jeux", "*.exe"}}), "C:\\choisi.exe");
    EXPECT_EQ(pc().shell().choisirFichier("Choisis", {{std::string("J\0", 2), "*.exe"}}), "");
    EXPECT_EQ(pc().shell().dialoguesFichier().size(), 1u);
}

// What the system refuses shows nothing here either.
TEST_F(ServicesSimules, TextesAvecNulSansEffet) {
    const std::string nul("a\0b", 3);
    pc().systeme().definirVariable(nul, "x");
    pc().systeme().definirEspaceDisque(nul, EspaceDisque{1, 2});
    EXPECT_EQ(pc().systeme().variable(nul), "");
    EXPECT_FALSE(pc().systeme().espaceDisque(nul));
    message(nul);
    ouvrir("https://exemple.test/" + nul, "");
    ouvrir("C:\\a.txt", nul);
    EXPECT_TRUE(pc().shell().messages().empty());
    EXPECT_TRUE(pc().shell().ouvertures().empty());
}

namespace {
class InstallationSimuleeContrat : public SurLePCSimule<ContratInstallation> {
  protected:
    ServiceInstallation& installation() override { return pc().installation(); }
};
}  // namespace

CONTRAT_INSTALLATION(InstallationSimuleeContrat)
