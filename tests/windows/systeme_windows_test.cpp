#include "plateforme/windows/plateforme_windows.h"

#include <gtest/gtest.h>

#include <windows.h>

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
}  // namespace
