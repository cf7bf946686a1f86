// The four driver settings and the frame-rate limiter's undo against the simulated card: the
// driver store's base profile ends exactly as it began, sessions never outlive an operation,
// and a refused call gives its text and keeps the backup.
#include "carte_simulee.h"
#include "gpu/limiteur.h"
#include "gpu/nvapi.h"
#include "gpu/nvreglages.h"
#include "gpu/reglage_nv.h"
#include "gpu/session_nv.h"
#include "settings/reglages.h"

#include <algorithm>
#include <set>

namespace {
std::shared_ptr<Reglage> reglageNomme(const std::string& id) {
    for (auto& r : reglagesNVIDIA()) {
        if (r->Info().ID == id) return r;
    }
    return nullptr;
}

const std::string ouvrir = "impossible d'ouvrir les réglages du pilote NVIDIA";
const std::string lire = "impossible de lire les réglages du pilote NVIDIA";
const std::string refuse = "le pilote NVIDIA a refusé le réglage";
const std::string remettre = "impossible de remettre le réglage NVIDIA";
const std::string enregistrer = "impossible d'enregistrer le réglage NVIDIA";

// A refused driver function, and what the operation answers then: its error text (none when it
// carries on) and whether the setting's backup is there afterwards.
struct Refus {
    std::uint32_t fonction;
    std::optional<std::string> erreur;
    bool sauvegarde;
};
}  // namespace

class ReglagesNV : public CarteNV {
  protected:
    // Every session a call opened was destroyed again.
    void sansSessionPerdue(const std::string& contexte) {
        EXPECT_EQ(nombreAppels(fnNV::detruireSession),
                  static_cast<std::size_t>(nv().reussites(fnNV::creerSession)))
            << contexte;
    }

    // Runs `operation` once per refused function, from the same card and backup each time; the
    // table must name every function the operation calls when nothing is refused.
    void refuserChaqueAppel(const std::string& id, const std::function<Statut()>& operation,
                            const std::vector<Refus>& table) {
        const auto carte = nv().carte();
        const auto sauvegarde = lireSauvegardeJson(id);
        const auto remettreDepart = [&] {
            nv().modifierCarte([&](json& c) { c = carte; });
            supprimerSauvegarde(id);
            if (sauvegarde) {
                ASSERT_FALSE(sauvegarderJson(id, *sauvegarde));
            }
        };
        ASSERT_FALSE(operation());
        const auto appels = nv().appels();
        std::set<std::uint32_t> appelees(appels.begin(), appels.end()), prevues;
        for (const auto& r : table) prevues.insert(r.fonction);
        EXPECT_EQ(appelees, prevues) << id;

        for (const auto& r : table) {
            remettreDepart();
            nv().refuser(r.fonction);
            const auto contexte = id + ", refus de " + identifiantNV(r.fonction);
            const auto e = operation();
            EXPECT_EQ(e ? std::optional(e->texte) : std::nullopt, r.erreur) << contexte;
            EXPECT_EQ(aSauvegarde(id), r.sauvegarde) << contexte;
            if (r.erreur) {
                EXPECT_EQ(profil(), carte["profil"]) << contexte;
            }
            sansSessionPerdue(contexte);
        }
        remettreDepart();
    }
};

TEST_F(ReglagesNV, AllerRetourLaissantLeProfilCommeAuDepart) {
    const struct {
        const char* id;
        std::uint32_t reglage;
        std::uint32_t valeur;
    } reglages[] = {
        {"nv-perf-max", 0x1057EB71, 1},
        {"nv-shader-cache", 0x00AC8497, 0xFFFFFFFF},
        {"nv-textures", 0x00CE2691, 20},
        {"nv-multithread", 0x20C1221E, 1},
    };
    const struct {
        const char* nom;
        std::function<std::optional<std::uint32_t>(std::uint32_t)> depart;
    } departs[] = {
        {"absent", [](std::uint32_t) { return std::nullopt; }},
        {"autre valeur", [](std::uint32_t v) { return std::optional(v ^ 1); }},
        {"déjà en place", [](std::uint32_t v) { return std::optional(v); }},
    };
    for (const auto& r : reglages) {
        auto reglage = reglageNomme(r.id);
        ASSERT_TRUE(reglage) << r.id;
        for (const auto& d : departs) {
            const auto contexte = std::string(r.id) + ", " + d.nom;
            definirReglage(r.reglage, d.depart(r.valeur));
            const auto avant = profil();
            EXPECT_EQ(reglage->EstActif(), d.depart(r.valeur) == r.valeur) << contexte;
            EXPECT_FALSE(reglage->Appliquer()) << contexte;
            EXPECT_EQ(profil()[identifiantNV(r.reglage)], r.valeur) << contexte;
            EXPECT_TRUE(reglage->EstActif()) << contexte;
            EXPECT_FALSE(reglage->Appliquer()) << contexte;
            EXPECT_FALSE(reglage->Annuler()) << contexte;
            EXPECT_EQ(profil(), avant) << contexte;
            EXPECT_FALSE(aSauvegarde(r.id)) << contexte;
            EXPECT_EQ(nv().sessionsOuvertes(), 0u) << contexte;
        }
    }
}

TEST_F(ReglagesNV, AnnulerSansSauvegardeNAppelleRien) {
    auto reglage = reglageNomme("nv-perf-max");
    oublierAppels();
    EXPECT_FALSE(reglage->Annuler());
    EXPECT_TRUE(nv().appels().empty());
}

TEST_F(ReglagesNV, InactifQuandLePiloteNeRepondPas) {
    auto reglage = reglageNomme("nv-textures");
    ASSERT_FALSE(reglage->Appliquer());
    nv().refuser(fnNV::creerSession);
    EXPECT_FALSE(reglage->EstActif());
    EXPECT_TRUE(aSauvegarde("nv-textures"));
}

// A setting someone removed after the change: undo has nothing left to delete.
TEST_F(ReglagesNV, AnnulerUnReglageDejaRetireParAilleurs) {
    auto reglage = reglageNomme("nv-shader-cache");
    const auto avant = profil();
    ASSERT_FALSE(reglage->Appliquer());
    definirReglage(0x00AC8497, std::nullopt);
    EXPECT_FALSE(reglage->Annuler());
    EXPECT_EQ(profil(), avant);
    EXPECT_FALSE(aSauvegarde("nv-shader-cache"));
}

TEST_F(ReglagesNV, ChaqueAppelRefuseEnAppliquant) {
    auto reglage = reglageNomme("nv-shader-cache");
    const auto appliquer = [&] {
        oublierAppels();
        return reglage->Appliquer();
    };
    refuserChaqueAppel("nv-shader-cache", appliquer,
                       {
                           {fnNV::initialiser, sansNvidia, false},
                           {fnNV::creerSession, ouvrir, false},
                           {fnNV::chargerReglages, lire, false},
                           {fnNV::profilDeBase, lire, false},
                           // An unreadable setting is recorded as absent.
                           {fnNV::lireReglage, std::nullopt, true},
                           {fnNV::ecrireReglage, refuse, true},
                           {fnNV::enregistrerReglages, enregistrer, true},
                           {fnNV::detruireSession, std::nullopt, true},
                       });
}

TEST_F(ReglagesNV, ChaqueAppelRefuseEnAnnulant) {
    const struct {
        const char* id;
        std::uint32_t remise;  // writing the old value, or deleting an absent-before setting
        std::string erreurRemise;
    } reglages[] = {
        {"nv-textures", fnNV::ecrireReglage, refuse},
        {"nv-shader-cache", fnNV::supprimerReglage, remettre},
    };
    for (const auto& r : reglages) {
        auto reglage = reglageNomme(r.id);
        const auto avant = profil();
        ASSERT_FALSE(reglage->Appliquer()) << r.id;
        const auto annuler = [&] {
            oublierAppels();
            return reglage->Annuler();
        };
        refuserChaqueAppel(r.id, annuler,
                           {
                               {fnNV::initialiser, sansNvidia, true},
                               {fnNV::creerSession, ouvrir, true},
                               {fnNV::chargerReglages, lire, true},
                               {fnNV::profilDeBase, lire, true},
                               {r.remise, r.erreurRemise, true},
                               {fnNV::enregistrerReglages, enregistrer, true},
                               {fnNV::detruireSession, std::nullopt, false},
                           });
        ASSERT_FALSE(reglage->Annuler()) << r.id;
        EXPECT_EQ(profil(), avant) << r.id;
    }
}

TEST_F(ReglagesNV, LimiteurFPSRemisCommeEnregistre) {
    constexpr auto limite = reglageLimiteFPS;
    const struct {
        const char* nom;
        std::optional<sauvegardeLimite> sauvegarde;
        std::optional<std::uint32_t> avant;
        std::vector<std::uint32_t> refus;
        std::optional<std::uint32_t> apres;
        std::optional<std::string> erreur;
    } cas[] = {
        {"valeur d'avant remise", sauvegardeLimite{true, 60}, 0, {}, 60, std::nullopt},
        {"absent avant : supprimé", sauvegardeLimite{false, 0}, 30, {}, std::nullopt, std::nullopt},
        {"suppression refusée : 0 à la place",
         sauvegardeLimite{false, 0},
         30,
         {fnNV::supprimerReglage},
         0,
         std::nullopt},
        {"suppression et écriture refusées",
         sauvegardeLimite{false, 0},
         30,
         {fnNV::supprimerReglage, fnNV::ecrireReglage},
         30,
         refuse},
        {"déjà absent", sauvegardeLimite{false, 0}, std::nullopt, {}, std::nullopt, std::nullopt},
        {"enregistrement refusé",
         sauvegardeLimite{true, 60},
         0,
         {fnNV::enregistrerReglages},
         0,
         enregistrer},
        {"sans sauvegarde", std::nullopt, 30, {}, 30, std::nullopt},
    };
    const auto carte = nv().carte();
    for (const auto& c : cas) {
        nv().modifierCarte([&](json& x) { x = carte; });
        supprimerSauvegarde("fps-limite");
        if (c.sauvegarde) {
            ASSERT_FALSE(sauvegarder("fps-limite", *c.sauvegarde));
        }
        definirReglage(limite, c.avant);
        for (auto f : c.refus) nv().refuser(f);

        const auto e = annulerLimiteFPS();
        EXPECT_EQ(e ? std::optional(e->texte) : std::nullopt, c.erreur) << c.nom;
        const auto apres = profil().value(identifiantNV(limite), json());
        EXPECT_EQ(apres, c.apres ? json(*c.apres) : json()) << c.nom;
        EXPECT_EQ(aSauvegarde("fps-limite"), c.erreur.has_value()) << c.nom;
        EXPECT_EQ(nv().sessionsOuvertes(), 0u) << c.nom;
    }
}

class SansNvidia : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        chargerDonneesIci();
    }
};

// Without the driver, nothing but the availability test reaches it, and the limiter's backup
// waits for a later start.
TEST_F(SansNvidia, NiReglagesNiAppels) {
    const struct {
        const char* nom;
        std::optional<json> carte;
    } cas[] = {
        {"aucune bibliothèque", std::nullopt},
        {"pilote sans carte", json{{"refus", {identifiantNV(fnNV::initialiser)}}}},
    };
    for (const auto& c : cas) {
        if (c.carte) pc().nvidia().modifierCarte([&](json& x) { x = *c.carte; });
        supprimerSauvegarde("fps-limite");
        ASSERT_FALSE(sauvegarder("fps-limite", sauvegardeLimite{true, 60}));

        const auto liste = catalogueEtNVIDIA();
        EXPECT_EQ(liste.size(), catalogue().size()) << c.nom;
        EXPECT_TRUE(std::none_of(liste.begin(), liste.end(), [](const auto& r) {
            return r->Info().Categorie == "nvidia";
        })) << c.nom;
        const auto session = sessionNV();
        ASSERT_FALSE(session) << c.nom;
        EXPECT_EQ(session.erreur().texte, sansNvidia) << c.nom;
        const auto e = annulerLimiteFPS();
        EXPECT_EQ(e ? e->texte : "", sansNvidia) << c.nom;
        EXPECT_TRUE(aSauvegarde("fps-limite")) << c.nom;

        EXPECT_GT(pc().nvidia().recherchesPointEntree(), 0) << c.nom;
        for (auto appel : pc().nvidia().appels()) EXPECT_EQ(appel, fnNV::initialiser) << c.nom;
    }
}

// A reading of every state opens one driver session for the four settings, closes it, and
// answers as each setting asked alone.
TEST_F(ReglagesNV, UneSessionParLecture) {
    ASSERT_FALSE(reglageNomme("nv-textures")->Appliquer());
    const auto liste = reglagesNVIDIA();
    std::vector<bool> seuls;
    for (const auto& r : liste) seuls.push_back(r->EstActif());
    oublierAppels();
    const auto infos = lireInfos(liste);
    EXPECT_EQ(nombreAppels(fnNV::creerSession), 1u);
    EXPECT_EQ(nombreAppels(fnNV::detruireSession), 1u);
    ASSERT_EQ(infos.size(), seuls.size());
    for (std::size_t i = 0; i < infos.size(); ++i) EXPECT_EQ(infos[i].Actif, seuls[i]) << i;
    EXPECT_EQ(std::count(seuls.begin(), seuls.end(), true), 1);
}
