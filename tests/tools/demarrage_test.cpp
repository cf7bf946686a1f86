// Startup programs: every StartupApproved form read, the exact 12 bytes written, every value
// type and folder entry listed without harm.
#include "tools/demarrage.h"

#include "chemin_natif.h"
#include "settings/registre.h"
#include "test_pc.h"

#include <filesystem>
#include <fstream>

namespace {
const std::string runHKCU = R"(Software\Microsoft\Windows\CurrentVersion\Run)";
const std::string runHKLM = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Run)";
const std::string run32 = R"(SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Run)";
const std::string approuveHKCU =
    R"(Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run)";
const std::string approuve32 =
    R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run32)";
const std::string approuveDossier =
    R"(Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\StartupFolder)";
// 2026-12-16 00:00:00 UTC.
constexpr std::int64_t heureDemarrage = 1797379200;

struct casApprouve {
    const char* forme;
    Octets valeur;
    bool actif;
};

class ProgrammesDemarrage : public TestPC {
  protected:
    const ProgrammeDemarrage* trouver(const std::vector<ProgrammeDemarrage>& liste,
                                      const std::string& nom) {
        for (const auto& p : liste) {
            if (p.Nom == nom) return &p;
        }
        return nullptr;
    }
    std::string dossierDemarrage() {
        return pc().systeme().variable("APPDATA") +
               R"(/Microsoft/Windows/Start Menu/Programs/Startup)";
    }
};
}  // namespace

TEST(Approuve, LectureEtOctetsEcrits) {
    const casApprouve cas[] = {
        {"absente ou vide", {}, true},
        {"02", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"03 + heure", {3, 0, 0, 0, 0x00, 0x80, 0x3E, 0xD5, 0xDE, 0xB1, 0x9D, 0x01}, false},
        {"06", {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"07", {7, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
        {"un octet 03", {3}, false},
        {"un octet 02", {2}, true},
        {"octet FF", {0xFF, 0xFF}, false},
    };
    for (const auto& c : cas) EXPECT_EQ(approuveActif(c.valeur), c.actif) << c.forme;

    EXPECT_EQ(octetsApprouve(true, 0x0123456789ABCDEFULL),
              (Octets{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "activer ne laisse aucune heure";
    EXPECT_EQ(octetsApprouve(false, 0x0123456789ABCDEFULL),
              (Octets{3, 0, 0, 0, 0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01}));
    EXPECT_EQ(versFichierTemps(0), 116444736000000000ULL);
    EXPECT_EQ(versFichierTemps(heureDemarrage), 116444736000000000ULL + 17973792000000000ULL);
}

TEST_F(ProgrammesDemarrage, ToutesLesFormesDeValeurs) {
    const Octets texte = sz("C:\\Outils\\a.exe --tray");
    ASSERT_FALSE(regWrite("HKCU", runHKCU, "Texte", 1, texte));
    ASSERT_FALSE(regWrite("HKCU", runHKCU, "Extensible", 2, sz("%ProgramFiles%\\b.exe")));
    ASSERT_FALSE(regWrite("HKCU", runHKCU, "Binaire", 3, {0x43, 0x00, 0x3A}));
    ASSERT_FALSE(regWrite("HKCU", runHKCU, "Nombre", 4, {1, 0, 0, 0}));
    ASSERT_FALSE(regWrite("HKCU", runHKCU, "Multi", 7, sz("x")));
    ASSERT_FALSE(regWrite("HKCU", runHKCU, "Impair", 1, {0x41, 0x00, 0x42}));
    ASSERT_FALSE(regWrite("HKCU", runHKCU, "Vide", 1, {}));
    ASSERT_FALSE(regWrite("HKLM", runHKLM, "Machine", 1, sz("m.exe")));
    ASSERT_FALSE(regWrite("HKLM", run32, "Trente-deux", 2, sz("t.exe")));
    const std::pair<const char*, Octets> formes[] = {
        {"Texte", {3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"Extensible", {2}},
        {"Binaire", {7}},
        {"Nombre", {6, 0, 0, 0}},
        {"Multi", {}},
    };
    for (const auto& [nom, octets] : formes) {
        ASSERT_FALSE(regWrite("HKCU", approuveHKCU, nom, 3, octets));
    }
    ASSERT_FALSE(regWrite("HKLM", approuve32, "Trente-deux", 3, {3, 0, 0, 0}));

    const auto liste = listerDemarrage();
    const std::tuple<const char*, const char*, bool, int, const char*> attendus[] = {
        {"Texte", "C:\\Outils\\a.exe --tray", false, 0, "Utilisateur"},
        {"Extensible", "%ProgramFiles%\\b.exe", true, 0, "Utilisateur"},
        {"Binaire", "", false, 0, "Utilisateur"},
        {"Nombre", "", true, 0, "Utilisateur"},
        {"Multi", "", true, 0, "Utilisateur"},
        {"Impair", "A", true, 0, "Utilisateur"},
        {"Vide", "", true, 0, "Utilisateur"},
        {"Machine", "m.exe", true, 1, "Tous les utilisateurs"},
        {"Trente-deux", "t.exe", false, 2, "Tous les utilisateurs (32 bits)"},
    };
    for (const auto& [nom, commande, actif, source, lieu] : attendus) {
        const auto* p = trouver(liste, nom);
        ASSERT_TRUE(p) << nom;
        EXPECT_EQ(p->Cle, nom);
        EXPECT_EQ(p->Commande, commande) << nom;
        EXPECT_EQ(p->Actif, actif) << nom;
        EXPECT_EQ(p->Source, source) << nom;
        EXPECT_EQ(p->Lieu, lieu) << nom;
    }
}

TEST_F(ProgrammesDemarrage, DossierDemarrage) {
    const auto dossier = cheminNatif(dossierDemarrage());
    std::filesystem::create_directories(dossier / "Sous-dossier.lnk");
    for (const char* nom :
         {"Discord.lnk", "desktop.ini", "DESKTOP.INI", "sans-extension", "archive.tar.gz"}) {
        std::ofstream(dossier / nom) << "x";
    }
    ASSERT_FALSE(regWrite("HKCU", approuveDossier, "Discord.lnk", 3, {3, 0, 0, 0}));
    const auto liste = listerDemarrage();
    ASSERT_EQ(liste.size(), 3U);
    const auto* lien = trouver(liste, "Discord");
    ASSERT_TRUE(lien);
    EXPECT_EQ(lien->Cle, "Discord.lnk");
    EXPECT_EQ(lien->Source, 3);
    EXPECT_EQ(lien->Lieu, "Dossier Démarrage");
    EXPECT_EQ(lien->Commande, pc().systeme().variable("APPDATA") +
                                  R"(\Microsoft\Windows\Start Menu\Programs\Startup\Discord.lnk)");
    EXPECT_FALSE(lien->Actif);
    ASSERT_TRUE(trouver(liste, "sans-extension"));
    EXPECT_EQ(trouver(liste, "sans-extension")->Cle, "sans-extension");
    EXPECT_TRUE(trouver(liste, "archive.tar"));

    pc().systeme().definirHeureUnix(heureDemarrage);
    ASSERT_FALSE(changerDemarrage(3, "Discord.lnk", true));
    EXPECT_EQ(regRead("HKCU", approuveDossier, "Discord.lnk")->Data,
              Octets({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(changerDemarrage(3, "Sous-dossier.lnk", false)->texte, "programme introuvable");
    EXPECT_EQ(changerDemarrage(3, "desktop", false)->texte, "programme introuvable");
}

TEST_F(ProgrammesDemarrage, ChangerEcritDouzeOctetsEtRienDAutre) {
    ASSERT_FALSE(regWrite("HKCU", runHKCU, "Steam", 1, sz("steam.exe -silent")));
    pc().systeme().definirHeureUnix(heureDemarrage);
    ASSERT_FALSE(changerDemarrage(0, "Steam", false));
    const auto ecrit = regRead("HKCU", approuveHKCU, "Steam");
    ASSERT_TRUE(ecrit && ecrit->Exists);
    EXPECT_EQ(ecrit->Type, 3U);
    EXPECT_EQ(ecrit->Data, octetsApprouve(false, versFichierTemps(heureDemarrage)));
    EXPECT_FALSE(listerDemarrage()[0].Actif);
    ASSERT_FALSE(changerDemarrage(0, "Steam", true));
    EXPECT_EQ(regRead("HKCU", approuveHKCU, "Steam")->Data,
              Octets({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(regRead("HKCU", runHKCU, "Steam")->Data, sz("steam.exe -silent"));

    EXPECT_EQ(changerDemarrage(5, "Steam", false)->texte, "source inconnue");
    EXPECT_EQ(changerDemarrage(-1, "Steam", false)->texte, "source inconnue");
    EXPECT_EQ(changerDemarrage(1, "Steam", false)->texte, "programme introuvable");
    EXPECT_FALSE(
        regRead("HKLM", R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run)",
                "Steam")
            ->Exists);
}
