// Scroll frames copied from the scroll cache against full frames at the same offset, pixel
// for pixel through GDI+, on the optimisations and games pages at three scales: the top,
// offsets between device pixels' logical values, the cache's last rows, and pages longer
// than the memory cap (cached as a band).
#include "core/win32.h"
#include "games/recherchejeux.h"
#include "interface/cache_defilement.h"
#include "interface/evenements.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/tampons.h"
#include "programme/jeux.h"
#include "screens/optimisations.h"
#include "settings/reglages.h"
#include "windows/soutien.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
void pageOptimisationsLongue() {
    for (int i = 0; i < 60; ++i) {
        InfoReglage info;
        info.ID = "r" + std::to_string(i);
        info.Nom = "Réglage réseau numéro " + std::to_string(i);
        info.Description = "Une description sur une ligne, parfois deux quand elle est longue.";
        info.Categorie = "reseau";
        info.Recommande = i % 3 == 0;
        info.Actif = i % 2 == 0;
        infosAffichees.push_back(info);
    }
    infosChargees = true;
    optimisations = {};
    optimisations.onglet = 2;
}

// Tiles without covers: no image to look up.
void pageJeuxLongue() {
    premiereRechercheDuLancement();
    jeuxAffiches = {};
    for (int i = 0; i < 100; ++i) {
        jeuxAffiches.jeux.push_back({"Jeu " + std::to_string(i), "C:\\Jeux\\j.exe", true, 0});
    }
    jeuxAffiches.etats.resize(jeuxAffiches.jeux.size());
    jeuxAffiches.charge = true;
    jeuxAffiches.chargementLance = true;
}

struct CasDefil {
    const char* nom;
    int page;
    void (*preparer)();
    float echelle;
};

class DefilementWindows : public ::testing::TestWithParam<CasDefil> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(graphiqueWindows()->initGDIPlus());
        reinitialiserUI();
        avant_ = echelle;
        echelle = GetParam().echelle;
        GetParam().preparer();
        ui.pageCourante = GetParam().page;
        ASSERT_TRUE(tampons_.preparer(ecran_.get(), px(1320), px(840)));
        reposerImages(tampons_);
    }
    void TearDown() override {
        echelle = avant_;
        infosAffichees.clear();
        infosChargees = false;
        optimisations = {};
        jeuxAffiches = {};
        reinitialiserUI();
    }

    void placer(float defil) {
        const int p = GetParam().page;
        ui.defilCible[p] = defil;
        ui.valeursAnim[cleDefil(p)] = defil;
    }

    std::vector<std::uint32_t> pixels() const { return pixelsArriere(tampons_); }

    ContexteEcran ecran_;
    TamponsPeinture tampons_;
    float avant_ = 1;
};
}  // namespace

TEST_P(DefilementWindows, ImageDuCacheEgaleImageComplete) {
    const int p = GetParam().page;
    const float maxi = ui.defilMax[p];
    ASSERT_GT(maxi, 1000) << "une page qui défile";
    const bool auDelaDuPlafond = px(maxi) + px(840) + 8 > plafondLignesCache(px(1320));
    ASSERT_TRUE(construireCache(tampons_));
    EXPECT_LE(static_cast<long long>(tampons_.lignesCache()) * tampons_.largeurCache() * 4,
              octetsCacheMax);
    const int largeur = tampons_.arriere().largeur();
    int precedent = 0;
    for (const float defil : {57.0F, 333.0F, maxi / 2 + 0.4F, maxi - 1, 0.0F, maxi}) {
        SCOPED_TRACE(defil);
        placer(defil);
        tampons_.composerComplet();
        const auto complete = pixels();
        // From a frame at another place, so that the copy has to bring every row.
        placer(static_cast<float>(precedent));
        tampons_.composerComplet();
        placer(defil);
        ASSERT_TRUE(peindreDefil(tampons_));
        const auto defilee = pixels();
        const EcartsImages e = comparerImages(complete, defilee, largeur);
        EXPECT_EQ(e.differents, 0U) << e.ou;
        precedent = static_cast<int>(defil);
    }
    if (auDelaDuPlafond) {
        EXPECT_GT(ui.cache.debut, 0) << "la fin vient d'une bande";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DefilementWindows,
    ::testing::Values(
        CasDefil{"optimisations_1", numeroPage::optimisations, pageOptimisationsLongue, 1.0F},
        CasDefil{"optimisations_15", numeroPage::optimisations, pageOptimisationsLongue, 1.5F},
        CasDefil{"optimisations_2", numeroPage::optimisations, pageOptimisationsLongue, 2.0F},
        CasDefil{"jeux_1", numeroPage::jeux, pageJeuxLongue, 1.0F},
        CasDefil{"jeux_15", numeroPage::jeux, pageJeuxLongue, 1.5F},
        CasDefil{"jeux_2", numeroPage::jeux, pageJeuxLongue, 2.0F}),
    [](const auto& essai) { return std::string(essai.param.nom); });
