#include "contrats/registre_contrat.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

namespace {
const std::wstring racineTests = L"Software\\VellumtideTests";

// The real registry of the test prefix, each test under its own key of both roots.
class RegistreWindowsTest : public ContratRegistre {
  protected:
    void TearDown() override {
        for (HKEY ruche : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
            HKEY parent = nullptr;
            if (RegOpenKeyExW(ruche, racineTests.c_str(), 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                              &parent) != ERROR_SUCCESS) {
                continue;
            }
            RegDeleteTreeW(parent, unique_.c_str());
            RegCloseKey(parent);
            RegDeleteKeyExW(ruche, racineTests.c_str(), KEY_WOW64_64KEY, 0);
        }
    }

    ServiceRegistre& reg() override { return *registre_; }
    std::string base() override { return depuisUtf16(baseW()); }
    std::wstring baseW() const { return racineTests + L"\\" + unique_; }

  private:
    std::unique_ptr<ServiceRegistre> registre_ = registreWindows();
    std::wstring unique_ =
        std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()) + L"-" +
        *versUtf16(::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// GCC 12 at -O3 reports a false overlap in the contract's "T" + std::to_string(type).
CONTRAT_REGISTRE(RegistreWindowsTest)

// Failures carry the system's own sentence, without its trailing line break.
TEST_F(RegistreWindowsTest, ErreurAvecLeTexteDuSysteme) {
    const std::string nomTropLong(300, 'x');
    auto statut = reg().ecrire(Racine::HKCU, base() + "\\" + nomTropLong, "v", 4, nombre(1));
    ASSERT_TRUE(statut);
    EXPECT_FALSE(statut->texte.empty());
    EXPECT_NE(statut->texte.back(), '\n');
    EXPECT_NE(statut->texte.back(), ' ');
}

TEST_F(RegistreWindowsTest, NomsNonAscii) {
    ASSERT_FALSE(reg().ecrire(Racine::HKCU, base() + "\\Élodie", "日本", 4, nombre(3)));
    EXPECT_EQ(reg().sousCles(Racine::HKCU, base()), std::vector<std::string>{"Élodie"});
    EXPECT_EQ(reg().nomsValeurs(Racine::HKCU, base() + "\\Élodie"),
              std::vector<std::string>{"日本"});
}

// A 64-bit value is not seen through the 32-bit view: the backend reached the right one.
TEST_F(RegistreWindowsTest, VueSoixanteQuatreBits) {
    ASSERT_FALSE(reg().ecrire(Racine::HKLM, base(), "Vue", 4, nombre(64)));
    const std::wstring chemin = baseW();
    DWORD valeur = 0;
    DWORD taille = sizeof(valeur);
    EXPECT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, chemin.c_str(), L"Vue",
                           RRF_RT_REG_DWORD | RRF_SUBKEY_WOW6464KEY, nullptr, &valeur, &taille),
              ERROR_SUCCESS);
    EXPECT_EQ(valeur, 64u);
    EXPECT_NE(RegGetValueW(HKEY_LOCAL_MACHINE, chemin.c_str(), L"Vue",
                           RRF_RT_REG_DWORD | RRF_SUBKEY_WOW6432KEY, nullptr, &valeur, &taille),
              ERROR_SUCCESS);
}
}  // namespace
