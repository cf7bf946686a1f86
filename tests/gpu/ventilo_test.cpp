// The fan watch on the simulated card over scripted temperatures: the curves at their points,
// the driver calls of each pass, and the ways the fans could stay manual after the program:
// a pass racing the close, a refused hand-back, "Automatique" just before closing, a cooler
// found manual at start.
#include "carte_simulee.h"
#include "gpu/carte_nv.h"
#include "gpu/courbe_ventilo.h"
#include "gpu/nvapi.h"
#include "gpu/veille_ventilo.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace {
using namespace std::chrono_literals;

constexpr auto lecture = fnNV::etatVentilateurs;
constexpr auto thermique = fnNV::lireThermique;
constexpr auto controle = fnNV::lireVentilateurs;
constexpr auto reglage = fnNV::regleVentilateurs;

// One cooler of the simulated card as the driver keeps it.
struct Refroidisseur {
    bool manuel;
    int niveau;
    bool operator==(const Refroidisseur&) const = default;
};

std::ostream& operator<<(std::ostream& flux, const Refroidisseur& r) {
    return flux << (r.manuel ? "manuel " : "auto ") << r.niveau << " %";
}
}  // namespace

class Ventilo : public CarteNV {
  protected:
    void SetUp() override {
        CarteNV::SetUp();
        choisirVitesseVentilo(vitesseVentiloInitiale);
        surPasseVentilo([this] { ++passes; });
    }
    void TearDown() override {
        arreterVentilo();
        nv().avantAppel(nullptr);
        surPasseVentilo(nullptr);
        // Clears the watch's manual mark for the next test.
        nv().modifierCarte([](json& carte) {
            if (carte.is_object()) carte.erase("echecs");
        });
        memoriserVentilo("", 0);
        ventiloAuto();
        CarteNV::TearDown();
    }
    std::uintptr_t gpu() {
        auto g = premierGPU();
        EXPECT_TRUE(g);
        return g ? *g : 0;
    }
    void script(json temperatures) {
        nv().modifierCarte([&](json& carte) { carte["scriptTemperature"] = temperatures; });
    }
    void echecs(std::uint32_t fonction, int nombre) {
        nv().modifierCarte([&](json& carte) { carte["echecs"][identifiantNV(fonction)] = nombre; });
    }
    std::vector<Refroidisseur> refroidisseurs() {
        std::vector<Refroidisseur> liste;
        const auto carte = nv().carte();
        for (const auto& v : carte["ventilateurs"]) {
            const bool m = v.value("manuel", false);
            liste.push_back({m, m ? v.value("niveau", 0) : v.value("niveauAuto", 0)});
        }
        return liste;
    }
    bool toutAuto() {
        const auto r = refroidisseurs();
        return std::none_of(r.begin(), r.end(), [](const Refroidisseur& x) { return x.manuel; });
    }
    void attendrePasses(int nombre) {
        for (int i = 0; i < 500 && passes < nombre; ++i) std::this_thread::sleep_for(2ms);
        ASSERT_GE(passes, nombre);
    }
    std::atomic<int> passes{0};
};

TEST(CourbeVentilo, NiveauxAuxPointsEtEntre) {
    const struct {
        const char* mode;
        int temperature;
        int niveau;
    } cas[] = {
        {"silencieux", 20, 30},   {"silencieux", 40, 30},   {"silencieux", 60, 40},
        {"silencieux", 70, 55},   {"silencieux", 80, 75},   {"silencieux", 85, 100},
        {"silencieux", 95, 100},  {"equilibre", 40, 35},    {"equilibre", 55, 45},
        {"equilibre", 65, 60},    {"equilibre", 70, 70},    {"equilibre", 75, 80},
        {"equilibre", 82, 100},   {"equilibre", 50, 41},    {"performance", 35, 45},
        {"performance", 50, 60},  {"performance", 60, 75},  {"performance", 70, 90},
        {"performance", 75, 100}, {"performance", 80, 100}, {"performance", 72, 94},
    };
    for (const auto& c : cas) {
        ASSERT_NE(courbeDuMode(c.mode), nullptr) << c.mode;
        EXPECT_EQ(niveauCourbe(*courbeDuMode(c.mode), c.temperature), c.niveau)
            << c.mode << " à " << c.temperature;
    }
    EXPECT_EQ(courbeDuMode(""), nullptr);
    EXPECT_EQ(courbeDuMode("fixe"), nullptr);
}

TEST(CourbeVentilo, NiveauVouluParMode) {
    const struct {
        const char* mode;
        int temperature;
        std::optional<int> niveau;
    } cas[] = {
        {"", 70, std::nullopt},
        {"equilibre", 0, std::nullopt},
        {"equilibre", 70, 70},
        {"fixe", 0, 40},
        {"fixe", 85, 40},
        {"fixe", 86, 100},
        {"inconnu", 70, std::nullopt},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(niveauVoulu(c.mode, c.temperature, 40), c.niveau)
            << c.mode << " " << c.temperature;
    }
}

TEST_F(Ventilo, AppelsDuPiloteAChaquePasse) {
    const struct {
        const char* mode;
        int temperature;
        std::vector<std::uint32_t> appels;
        Refroidisseur apres;
    } pas[] = {
        {"equilibre", 50, {lecture, thermique, controle, reglage}, {true, 41}},
        {"equilibre", 70, {lecture, thermique, controle, reglage}, {true, 70}},
        // Temperature unknown: back to the driver once, then left there.
        {"equilibre", 0, {lecture, thermique, controle, reglage}, {false, 36}},
        {"equilibre", 0, {lecture, thermique}, {false, 36}},
        {"fixe", 60, {lecture, thermique, controle, reglage}, {true, 60}},
        {"", 60, {lecture, thermique, controle, reglage}, {false, 36}},
        {"", 60, {lecture, thermique}, {false, 36}},
        {"performance", 80, {lecture, thermique, controle, reglage}, {true, 100}},
    };
    auto g = gpu();
    for (const auto& p : pas) {
        const auto contexte = std::string(p.mode) + " " + std::to_string(p.temperature);
        memoriserVentilo(p.mode, 60);
        script({p.temperature});
        oublierAppels();
        passeVentilo(g);
        EXPECT_EQ(nv().appels(), p.appels) << contexte;
        EXPECT_EQ(refroidisseurs(), std::vector(2, p.apres)) << contexte;
        const auto publie = etatVentiloPublie();
        ASSERT_TRUE(publie) << contexte;
        EXPECT_EQ(publie->temperature, p.temperature) << contexte;
    }
}

TEST_F(Ventilo, VitesseFixeDansLaPlageDesVentilateurs) {
    nv().modifierCarte([](json& carte) {
        for (auto& v : carte["ventilateurs"]) v["min"] = 40;
    });
    memoriserVentilo("fixe", 30);
    choisirVitesseVentilo(30);
    script({50});
    auto g = gpu();
    passeVentilo(g);
    EXPECT_EQ(refroidisseurs(), std::vector(2, Refroidisseur{true, 40}));

    // A stored speed out of every range, from a hand-edited file.
    memoriserVentilo("fixe", 500);
    surveillerVentilo(10ms);
    attendrePasses(1);
    arreterVentilo();
    EXPECT_EQ(vitesseVentilo(), 100);
}

TEST_F(Ventilo, FixeCedeALaCourbeQuandLaCarteChauffe) {
    memoriserVentilo("fixe", 40);
    choisirVitesseVentilo(40);
    script({90});
    auto g = gpu();
    passeVentilo(g);
    EXPECT_EQ(refroidisseurs(), std::vector(2, Refroidisseur{true, 100}));
}

TEST_F(Ventilo, CourseEntreUnePasseEtLaFermeture) {
    memoriserVentilo("equilibre", 60);
    script({70});
    // The first manual setting waits at the barrier, between the pass's read and its set.
    std::mutex verrou;
    std::condition_variable cv;
    bool arrivee = false, relachee = false, retenue = false;
    nv().avantAppel([&](std::uint32_t fonction) {
        if (fonction != reglage) return;
        std::unique_lock l(verrou);
        if (retenue) return;
        retenue = arrivee = true;
        cv.notify_all();
        cv.wait(l, [&] { return relachee; });
    });
    surveillerVentilo(5ms);
    {
        std::unique_lock l(verrou);
        ASSERT_TRUE(cv.wait_for(l, 5s, [&] { return arrivee; }));
    }
    auto fermeture = std::async(std::launch::async, [] {
        arreterVentilo();
        ventiloAuto();
    });
    // The close may only finish once the pass has.
    EXPECT_EQ(fermeture.wait_for(100ms), std::future_status::timeout);
    {
        std::lock_guard l(verrou);
        relachee = true;
    }
    cv.notify_all();
    fermeture.get();
    std::this_thread::sleep_for(30ms);
    EXPECT_TRUE(toutAuto());
}

TEST_F(Ventilo, RenduRefuseEssayeDeNouveau) {
    memoriserVentilo("equilibre", 60);
    script({70});
    auto g = gpu();
    passeVentilo(g);
    memoriserVentilo("", 60);
    echecs(reglage, 1);
    passeVentilo(g);
    EXPECT_FALSE(toutAuto());
    passeVentilo(g);
    EXPECT_TRUE(toutAuto());

    // At close the hand-back is tried again too.
    memoriserVentilo("equilibre", 60);
    passeVentilo(g);
    echecs(reglage, 2);
    ventiloAuto();
    EXPECT_TRUE(toutAuto());
}

TEST_F(Ventilo, AutomatiqueChoisiJusteAvantLaFermeture) {
    memoriserVentilo("performance", 60);
    script({70});
    auto g = gpu();
    passeVentilo(g);
    ASSERT_FALSE(toutAuto());
    // No pass runs between the choice and the close.
    memoriserVentilo("", 60);
    ventiloAuto();
    EXPECT_TRUE(toutAuto());
}

TEST_F(Ventilo, ManuelTrouveAuDemarrageRenduSansMode) {
    nv().modifierCarte([](json& carte) {
        for (auto& v : carte["ventilateurs"]) {
            v["manuel"] = true;
            v["niveau"] = 90;
        }
    });
    memoriserVentilo("", 0);
    surveillerVentilo(10ms);
    attendrePasses(1);
    arreterVentilo();
    EXPECT_TRUE(toutAuto());
}

TEST_F(Ventilo, TrenteTroisVentilateurs) {
    nv().modifierCarte([](json& carte) {
        auto liste = json::array();
        for (int i = 1; i <= 33; ++i) liste.push_back({{"id", i}, {"niveauAuto", 36}});
        carte["ventilateurs"] = liste;
    });
    memoriserVentilo("fixe", 60);
    auto g = gpu();
    oublierAppels();
    passeVentilo(g);
    EXPECT_EQ(nombreAppels(reglage), 0u);
    const auto publie = etatVentiloPublie();
    ASSERT_TRUE(publie);
    EXPECT_FALSE(publie->ok);
    EXPECT_EQ(publie->erreur, aucunVentilateur);
    EXPECT_TRUE(reglerVentilo(g, false, 0));
}

TEST_F(Ventilo, PoigneePerimeeRecherchee) {
    memoriserVentilo("equilibre", 60);
    script({70});
    auto g = gpu();
    nv().modifierCarte([](json& carte) { carte["reinitialisations"] = 1; });
    passeVentilo(g);
    EXPECT_FALSE(etatVentiloPublie()->ok);
    passeVentilo(g);
    EXPECT_TRUE(etatVentiloPublie()->ok);
    EXPECT_EQ(refroidisseurs(), std::vector(2, Refroidisseur{true, 70}));
}

TEST_F(Ventilo, SansCarteErreurPublieeEtVeilleFinie) {
    pc().modifierEtatOutils([](json& etat) { etat.erase("nvidia"); });
    surveillerVentilo(10ms);
    attendrePasses(1);
    const auto publie = etatVentiloPublie();
    ASSERT_TRUE(publie);
    EXPECT_FALSE(publie->ok);
    EXPECT_EQ(publie->erreur, sansNvidia);
}
