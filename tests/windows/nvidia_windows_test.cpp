// The stand-in nvapi64.dll, installed in the prefix's system folder by scripts/prefixe.sh and
// loaded by the real backend: a driver setting and the overclock applied and undone leave the
// card's state as it was.
#include "core/donnees.h"
#include "gpu/gpuoc.h"
#include "gpu/nvapi.h"
#include "gpu/nvreglages.h"
#include "plateforme/windows/plateforme_windows.h"
#include "soutien.h"
#include "windows/soutien.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <fstream>

namespace {
nlohmann::ordered_json carte() {
    std::ifstream fichier(std::getenv("VELLUMTIDE_SIMU"), std::ios::binary);
    return nlohmann::ordered_json::parse(fichier, nullptr, false)["nvidia"];
}

std::wstring minuscules(std::wstring texte) {
    std::transform(texte.begin(), texte.end(), texte.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return texte;
}
}  // namespace

TEST(NvidiaWindows, BibliothequeDuDossierSysteme) {
    if (!prefixePrepare()) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
    installerPlateforme(plateformeWindows());
    ASSERT_TRUE(nvidiaDispo());
    const HMODULE module = GetModuleHandleW(L"nvapi64.dll");
    ASSERT_TRUE(module);
    wchar_t chemin[MAX_PATH];
    const std::wstring charge(chemin, GetModuleFileNameW(module, chemin, MAX_PATH));
    EXPECT_TRUE(minuscules(charge).ends_with(L"\\system32\\nvapi64.dll"));
}

TEST(NvidiaWindows, ReglageEtOverclockAllerRetour) {
    if (!prefixePrepare()) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
    installerPlateforme(plateformeWindows());
    DossierTemporaire dossier(L"nvidia-wine");
    ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", dossier.chemin().c_str()));
    chargerDonnees();
    const auto avant = carte();
    ASSERT_TRUE(avant.is_object()) << "aucune carte dans l'état du PC simulé";

    const auto liste = reglagesNVIDIA();
    ASSERT_EQ(liste.size(), 4u);
    auto& cache = *liste[1];
    ASSERT_EQ(cache.Info().ID, "nv-shader-cache");
    EXPECT_FALSE(cache.Appliquer());
    EXPECT_TRUE(cache.EstActif());
    EXPECT_EQ(carte()["profil"]["0x00AC8497"], 0xFFFFFFFFu);
    EXPECT_FALSE(cache.Annuler());

    EXPECT_FALSE(appliquerOC(120, 500));
    const auto horloges = carte()["pstates"]["etats"][0]["horloges"];
    EXPECT_EQ(horloges[0]["offset"], 120'000);
    EXPECT_EQ(horloges[1]["offset"], 500'000);
    EXPECT_FALSE(annulerOC());

    const auto apres = carte();
    EXPECT_EQ(apres["profil"], avant["profil"]);
    EXPECT_EQ(apres["pstates"], avant["pstates"]);
    EXPECT_TRUE(apres["sessions"].empty());
    EXPECT_FALSE(aSauvegarde("nv-shader-cache"));
    EXPECT_FALSE(aSauvegarde("gpu-oc"));
}
