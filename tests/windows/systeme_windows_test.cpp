#include "contrats/horloge_contrat.h"
#include "plateforme/windows/plateforme_windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <iphlpapi.h>

#include <cstring>
#include <thread>

namespace {
TEST(SystemeWindows, FaitsDeLaMachine) {
    auto systeme = systemeWindows();
    for (auto quel : {DossierConnu::DonneesLocales, DossierConnu::Programmes, DossierConnu::Bureau,
                      DossierConnu::MenuDemarrerProgrammes, DossierConnu::Systeme}) {
        SCOPED_TRACE(static_cast<int>(quel));
        auto dossier = systeme->dossier(quel);
        ASSERT_TRUE(dossier.has_value());
        EXPECT_EQ(dossier->find(":\\"), 1u) << *dossier;
    }
    EXPECT_EQ(*systeme->dossier(DossierConnu::Programmes),
              *systeme->dossier(DossierConnu::DonneesLocales) + "\\Programs");
    EXPECT_TRUE(systeme->cheminExecutable().ends_with("\\tests_windows.exe"));

    SetEnvironmentVariableW(L"VELLUMTIDE_ESSAI", L"Élodie 日本");
    EXPECT_EQ(systeme->variable("VELLUMTIDE_ESSAI"), "Élodie 日本");
    SetEnvironmentVariableW(L"VELLUMTIDE_ESSAI", std::wstring(1000, L'x').c_str());
    EXPECT_EQ(systeme->variable("VELLUMTIDE_ESSAI"), std::string(1000, 'x'));
    SetEnvironmentVariableW(L"VELLUMTIDE_ESSAI", nullptr);
    EXPECT_EQ(systeme->variable("VELLUMTIDE_ESSAI"), "");

    // The account's user name is the one the process runs as; the display name may be
    // unknown (a local account without one, Wine).
    EXPECT_FALSE(systeme->nomUtilisateur().empty());
    EXPECT_EQ(systeme->nomUtilisateur(), systeme->variable("USERNAME"));
    EXPECT_EQ(systeme->nomAfficheCompte().find('\0'), std::string::npos);

    auto memoire = systeme->memoire();
    ASSERT_TRUE(memoire.has_value());
    EXPECT_GT(memoire->totalPhysique, 0u);
    EXPECT_LE(memoire->disponiblePhysique, memoire->totalPhysique);
    auto disque = systeme->espaceDisque("C:\\");
    ASSERT_TRUE(disque.has_value());
    EXPECT_LE(disque->libre, disque->total);
    EXPECT_FALSE(systeme->espaceDisque("Q:\\nulle\\part\\").has_value());
    auto temps = systeme->tempsSysteme();
    ASSERT_TRUE(temps.has_value());
    EXPECT_GE(temps->noyau, temps->inactif);
}

// One copy at a time; a copy that died holding the lock leaves it to the next.
TEST(SystemeWindows, VerrouDUneSeuleInstance) {
    auto systeme = systemeWindows();
    auto premier = systeme->verrouInstance(0);
    ASSERT_NE(premier, nullptr);
    bool secondObtenu = true;
    std::thread([&] { secondObtenu = systeme->verrouInstance(50) != nullptr; }).join();
    EXPECT_FALSE(secondObtenu);
    premier.reset();

    std::unique_ptr<VerrouInstance> abandonne;
    std::thread([&] { abandonne = systeme->verrouInstance(0); }).join();
    ASSERT_NE(abandonne, nullptr);
    EXPECT_NE(systeme->verrouInstance(1000), nullptr);
}

// The three hardware queries of the processor-sensitive settings, as the system answers them.
// Wine 8 gives one 32-byte record per processor, all with one cache and one efficiency class,
// the battery flag 128, and its network interfaces (loopback excluded) as Ethernet, type 6.
TEST(SystemeWindows, ProcesseurBatterieAdaptateurs) {
    auto systeme = systemeWindows();

    const auto ensembles = systeme->ensemblesProcesseurs();
    ASSERT_TRUE(ensembles.has_value());
    std::size_t enregistrements = 0;
    for (std::size_t position = 0; position + 20 <= ensembles->size(); position += 32) {
        std::uint32_t taille = 0;
        std::memcpy(&taille, ensembles->data() + position, sizeof taille);
        ASSERT_EQ(taille, 32u) << "enregistrement " << enregistrements;
        ++enregistrements;
    }
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    EXPECT_EQ(enregistrements, info.dwNumberOfProcessors);
    EXPECT_EQ(ensembles->size(), enregistrements * 32);

    EXPECT_TRUE(systeme->drapeauBatterie().has_value());

    const auto premiere = systeme->adaptateursReseau(15000);
    if (premiere.code == ERROR_NO_DATA) GTEST_SKIP() << "aucun adaptateur réseau";
    ASSERT_TRUE(premiere.code == ERROR_SUCCESS || premiere.code == ERROR_BUFFER_OVERFLOW)
        << premiere.code;
    // Too small a buffer gives the size the whole list needs, which then suffices.
    for (std::uint32_t petite : {0u, 1u}) {
        SCOPED_TRACE(petite);
        const auto debordee = systeme->adaptateursReseau(petite);
        ASSERT_EQ(debordee.code, static_cast<std::uint32_t>(ERROR_BUFFER_OVERFLOW));
        EXPECT_TRUE(debordee.types.empty());
        const auto complete = systeme->adaptateursReseau(debordee.tailleRequise);
        ASSERT_EQ(complete.code, static_cast<std::uint32_t>(ERROR_SUCCESS));
        EXPECT_FALSE(complete.types.empty());
        EXPECT_GE(debordee.tailleRequise, complete.types.size() * sizeof(IP_ADAPTER_INFO));
        if (premiere.code == ERROR_SUCCESS) {
            EXPECT_EQ(complete.types, premiere.types);
        }
    }
}
}  // namespace

namespace {
class HorlogeWindows : public ContratHorloge {
  protected:
    ServiceSysteme& systeme() override { return *systeme_; }

  private:
    std::unique_ptr<ServiceSysteme> systeme_ = systemeWindows();
};
}  // namespace

CONTRAT_HORLOGE(HorlogeWindows)
