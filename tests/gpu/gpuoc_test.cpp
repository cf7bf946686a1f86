// Clock offsets on the simulated card: the record forms in their order, P0 read from any
// position, offsets clamped to the card's range, the card's own offsets kept once and put back.
#include "gpu/gpuoc.h"
#include "carte_simulee.h"
#include "gpu/carte_nv.h"
#include "gpu/nvapi.h"

namespace {
const std::string sansOC = "le pilote NVIDIA ne permet pas l'overclock sur cette carte";
const std::string ocRefuse = "le pilote NVIDIA a refusé l'overclock";
const std::string aucuneCarte = "aucune carte NVIDIA trouvée";

json horloge(std::uint32_t domaine, std::uint32_t type, std::int32_t offset, std::int32_t min,
             std::int32_t max) {
    return {{"domaine", domaine}, {"type", type}, {"offset", offset}, {"min", min}, {"max", max}};
}

}  // namespace

class GpuOC : public CarteNV {
  protected:
    // The card's P0 clocks, kHz.
    void definirP0(json coeur, json memoire) {
        nv().modifierCarte([&](json& carte) {
            carte["pstates"]["etats"][0]["horloges"] = json::array({coeur, memoire});
        });
    }
    void definirOffsetsP0(std::int32_t coeur, std::int32_t memoire) {
        nv().modifierCarte([&](json& carte) {
            auto& horloges = carte["pstates"]["etats"][0]["horloges"];
            horloges[0]["offset"] = coeur;
            horloges[1]["offset"] = memoire;
        });
    }
    Offsets offsetsP0() { return ::offsetsP0(nv()); }
    std::uintptr_t gpu() {
        auto g = premierGPU();
        EXPECT_TRUE(g);
        return g ? *g : 0;
    }
    // Version words of the records handed to `fonction`, oldest first.
    std::vector<std::string> versions(std::uint32_t fonction) {
        std::vector<std::string> liste;
        const auto journal = nv().carte()["journal"];
        for (const auto& appel : journal) {
            if (appel["fonction"] == identifiantNV(fonction)) liste.push_back(appel["version"]);
        }
        return liste;
    }
};

TEST_F(GpuOC, FormesEssayeesDansLOrdre) {
    const struct {
        json acceptees;
        std::vector<std::string> essayees;
        std::uint32_t version;
        std::uint32_t taille;
    } cas[] = {
        {{3, 2, 1}, {"0x00031E18"}, 3, 7704},
        {{2, 1}, {"0x00031E18", "0x00021E18"}, 2, 7704},
        {{1}, {"0x00031E18", "0x00021E18", "0x00011C94"}, 1, 7316},
        {json::array(), {"0x00031E18", "0x00021E18", "0x00011C94"}, 0, 0},
    };
    const auto g = gpu();
    for (const auto& c : cas) {
        const auto contexte = c.acceptees.dump();
        nv().modifierCarte([&](json& carte) { carte["pstates"]["versions"] = c.acceptees; });
        definirOffsetsP0(0, 0);
        oublierAppels();
        const auto lu = lireOC(g);
        EXPECT_EQ(versions(fnNV::lirePstates), c.essayees) << contexte;
        EXPECT_EQ(lu.info.version, c.version) << contexte;
        EXPECT_EQ(lu.info.taille, c.taille) << contexte;
        if (c.version == 0) {
            EXPECT_EQ(lu.erreur ? lu.erreur->texte : "", sansOC) << contexte;
            continue;
        }
        EXPECT_FALSE(lu.erreur) << contexte;
        EXPECT_FALSE(ecrireOC(g, 10, 100, lu.info)) << contexte;
        EXPECT_EQ(versions(fnNV::ecrirePstates), std::vector{c.essayees.back()}) << contexte;
        EXPECT_EQ(offsetsP0(), (Offsets{10'000, 100'000})) << contexte;
    }
}

// P0 is found by its identifier wherever it sits; kHz become MHz truncated toward zero.
TEST_F(GpuOC, LectureDeP0) {
    nv().modifierCarte([](json& carte) {
        carte["pstates"]["etats"] = {
            {{"id", 8}, {"horloges", {horloge(0, 1, 77'000, -9'000, 9'000)}}},
            {{"id", 0},
             {"horloges",
              {horloge(4, 0, 250'999, -1'000'000, 3'000'000),
               horloge(0, 1, -1'500, -502'999, 1'000'500)}}},
        };
    });
    const auto lu = lireOC(gpu());
    EXPECT_FALSE(lu.erreur);
    const auto& i = lu.info;
    EXPECT_EQ(std::tuple(i.Coeur, i.CoeurMin, i.CoeurMax, i.typeCoeur, i.coeurOK),
              std::tuple(-1, -502, 1000, 1u, true));
    EXPECT_EQ(std::tuple(i.Memoire, i.MemMin, i.MemMax, i.typeMem, i.memoireOK),
              std::tuple(250, -1000, 3000, 0u, true));
}

TEST_F(GpuOC, DecalagesBornesALaCarte) {
    const struct {
        Offsets demande;  // MHz
        Offsets ecrit;    // kHz
    } cas[] = {
        {{180, 800}, {150'000, 800'000}},
        {{-300, -900}, {-100'000, -500'000}},
        {{100, 2000}, {100'000, 1'000'000}},
    };
    definirP0(horloge(0, 1, 0, -100'000, 150'000), horloge(4, 0, 0, -500'000, 1'000'000));
    const auto g = gpu();
    const auto lu = lireOC(g);
    for (const auto& c : cas) {
        EXPECT_FALSE(ecrireOC(g, c.demande.coeur, c.demande.memoire, lu.info)) << c.demande;
        EXPECT_EQ(offsetsP0(), c.ecrit) << c.demande;
    }
}

// A clock without a positive maximum is never written, not even clamped to its range.
TEST_F(GpuOC, SeuleLaMemoireSeRegle) {
    definirP0(horloge(0, 1, -50'000, -100'000, 0), horloge(4, 0, 0, -500'000, 1'000'000));
    const auto g = gpu();
    const auto lu = lireOC(g);
    EXPECT_FALSE(lu.erreur);
    EXPECT_FALSE(lu.info.coeurOK);
    EXPECT_FALSE(ecrireOC(g, 180, 500, lu.info));
    EXPECT_EQ(offsetsP0(), (Offsets{-50'000, 500'000}));

    definirP0(horloge(0, 1, 0, 0, 0), horloge(4, 0, 0, -500'000, 0));
    EXPECT_EQ(lireOC(g).erreur->texte, sansOC);
}

TEST_F(GpuOC, LesOffsetsDeLaCarteSontGardesUneFoisPuisRemis) {
    definirOffsetsP0(30'000, 100'000);
    EXPECT_FALSE(appliquerOC(120, 500));
    EXPECT_EQ(offsetsP0(), (Offsets{120'000, 500'000}));
    EXPECT_FALSE(appliquerOC(180, 800));
    sauvegardeOC s;
    ASSERT_TRUE(lireSauvegarde("gpu-oc", s));
    EXPECT_EQ(std::pair(s.Coeur, s.Memoire), std::pair(30, 100));

    EXPECT_FALSE(annulerOC());
    EXPECT_EQ(offsetsP0(), (Offsets{30'000, 100'000}));
    EXPECT_FALSE(aSauvegarde("gpu-oc"));
    oublierAppels();
    EXPECT_FALSE(annulerOC());
    EXPECT_TRUE(nv().appels().empty());
}

// At full close the backup goes back while the choice stays for the next start.
TEST_F(GpuOC, AnnulerGardeLeChoixRetenu) {
    ASSERT_FALSE(reglerOC(120, 500));
    EXPECT_FALSE(annulerOC());
    EXPECT_EQ(offsetsP0(), (Offsets{0, 0}));
    EXPECT_FALSE(aSauvegarde("gpu-oc"));
    const auto choix = ocChoisi();
    ASSERT_TRUE(choix);
    EXPECT_EQ(std::pair(choix->Coeur, choix->Memoire), std::pair(120, 500));
}

// "Off" puts the backup back, then forces both offsets to 0, and forgets the choice.
TEST_F(GpuOC, DesactiveRemetAZero) {
    definirOffsetsP0(100'000, 0);
    ASSERT_FALSE(reglerOC(120, 500));
    oublierAppels();
    EXPECT_FALSE(reglerOC(0, 0));
    EXPECT_EQ(offsetsP0(), (Offsets{0, 0}));
    EXPECT_EQ(nombreAppels(fnNV::ecrirePstates), 2u);
    EXPECT_FALSE(aSauvegarde("gpu-oc"));
    EXPECT_FALSE(ocChoisi());
}

TEST_F(GpuOC, UnChoixRefuseNeChangeRien) {
    ASSERT_FALSE(reglerOC(120, 500));
    nv().refuser(fnNV::ecrirePstates);
    const auto e = reglerOC(180, 800);
    EXPECT_EQ(e ? e->texte : "", ocRefuse);
    EXPECT_EQ(offsetsP0(), (Offsets{120'000, 500'000}));
    EXPECT_EQ(ocChoisi()->Coeur, 120);
    EXPECT_TRUE(aSauvegarde("gpu-oc"));
}

TEST_F(GpuOC, ChaqueAppelRefuse) {
    const struct {
        std::uint32_t fonction;
        std::string erreur;
        bool sauvegardeEnAppliquant;
    } cas[] = {
        {fnNV::initialiser, sansNvidia, false},
        {fnNV::listerGPU, aucuneCarte, false},
        {fnNV::lirePstates, sansOC, false},
        {fnNV::ecrirePstates, ocRefuse, true},
    };
    const auto carte = nv().carte();
    for (const auto& c : cas) {
        const auto contexte = identifiantNV(c.fonction);
        nv().modifierCarte([&](json& x) { x = carte; });
        supprimerSauvegarde("gpu-oc");
        nv().refuser(c.fonction);
        auto e = appliquerOC(120, 500);
        EXPECT_EQ(e ? e->texte : "", c.erreur) << contexte;
        EXPECT_EQ(aSauvegarde("gpu-oc"), c.sauvegardeEnAppliquant) << contexte;

        nv().accepter(c.fonction);
        ASSERT_FALSE(appliquerOC(120, 500)) << contexte;
        nv().refuser(c.fonction);
        e = annulerOC();
        EXPECT_EQ(e ? e->texte : "", c.erreur) << contexte;
        EXPECT_TRUE(aSauvegarde("gpu-oc")) << contexte;
        EXPECT_EQ(offsetsP0(), (Offsets{120'000, 500'000})) << contexte;
    }
}

TEST_F(GpuOC, SansCarteEnumeree) {
    nv().modifierCarte([](json& carte) { carte["gpus"] = 0; });
    EXPECT_EQ(premierGPU().erreur().texte, aucuneCarte);
    const auto carte = lireCarteOC();
    EXPECT_EQ(carte.erreur ? carte.erreur->texte : "", aucuneCarte);
    EXPECT_EQ(carte.nom, "");
}

TEST_F(GpuOC, CarteLuePourLAffichage) {
    auto carte = lireCarteOC();
    EXPECT_FALSE(carte.erreur);
    EXPECT_EQ(carte.nom, "NVIDIA GeForce RTX 4070");
    EXPECT_TRUE(carte.info.coeurOK);

    nv().refuser(fnNV::nomGPU);
    carte = lireCarteOC();
    EXPECT_EQ(carte.nom, "");
    EXPECT_TRUE(carte.info.coeurOK);
}
