// The startup page: the demo PC's entries listed, one switched by a click with its toast, the
// empty list, and a long name cut with its badge after the cut.
#include "screens/demarrage.h"

#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "programme/demarrage.h"
#include "settings/registre.h"

namespace {
const std::string approuveHKCU =
    R"(Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run)";

class PageDemarrage : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        creerFenetre();
        echelle = 1;
        programmesDemarrage = listerDemarrage();
        allerPage(7);
    }
    // The zone of the entry of that name.
    std::string zoneDe(const std::string& nom) {
        for (std::size_t i = 0; i < programmesDemarrage.size(); ++i) {
            if (programmesDemarrage[i].Nom == nom) return "dem:" + std::to_string(i);
        }
        ADD_FAILURE() << nom;
        return {};
    }
    void TearDown() override {
        programmesDemarrage.clear();
        TestUI::TearDown();
    }
};
}  // namespace

TEST_F(PageDemarrage, UnClicBasculeEtAnnonce) {
    ASSERT_GE(programmesDemarrage.size(), 7U);
    const std::string discord = zoneDe("Discord");
    image();
    cliquerZone(discord);
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Discord ne se lancera plus au démarrage.");
    EXPECT_FALSE(programmesDemarrage[std::stoul(discord.substr(4))].Actif) << "la liste est relue";
    EXPECT_EQ(regRead("HKCU", approuveHKCU, "Discord")->Data.at(0), 3);
    image();
    cliquerZone(discord);
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Discord se lancera de nouveau au démarrage.");
    EXPECT_EQ(regRead("HKCU", approuveHKCU, "Discord")->Data,
              (Octets{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    basculerDemarrage(static_cast<int>(programmesDemarrage.size()));
    EXPECT_FALSE(ui.occupe) << "un index après la fin ne fait rien";
}

TEST_F(PageDemarrage, EntreeDisparueEtListeVide) {
    const std::string discord = zoneDe("Discord");
    ASSERT_FALSE(regDelete("HKCU", R"(Software\Microsoft\Windows\CurrentVersion\Run)", "Discord"));
    image();
    cliquerZone(discord);
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Discord : programme introuvable");
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_FALSE(regRead("HKCU", approuveHKCU, "Discord")->Data.empty()) << "rien d'écrit";
    programmesDemarrage.clear();
    EXPECT_TRUE(image().texteDessine("Aucun programme ne se lance au démarrage."));
}

TEST_F(PageDemarrage, NomLongCoupeEtBadgeDerriere) {
    programmesDemarrage = {{0, std::string(200, 'N'), "n", "c", "Utilisateur", true}};
    const auto& s = image();
    const auto nom = s.texteDessine(std::string(200, 'N'));
    const auto lieu = s.texteDessine("Utilisateur");
    ASSERT_TRUE(nom && lieu);
    EXPECT_EQ(nom->rect.w, 752);
    EXPECT_EQ(lieu->rect.x, 148 + 752) << "le badge suit le nom coupé";
}
