// The overclock page: the typed consent, then the card that reads the simulated card's limits
// and applies or takes back offsets.
#include "screens/carte_oc.h"
#include "attente.h"
#include "core/donnees.h"
#include "gpu/carte_simulee.h"
#include "gpu/nvapi.h"
#include "interface/champs.h"
#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "screens/overclock.h"

class PageOC : public TestUI {
  public:
    NvidiaSimule& nv() { return pc().nvidia(); }

  protected:
    void SetUp() override {
        TestUI::SetUp();
        carteOCUI = {};
        ouvrirPageOC(0);
    }

    void TearDown() override {
        attendreCarte();
        carteOCUI = {};
        TestUI::TearDown();
    }

    FenetreSimulee& fenetre() { return pc().fenetre(); }

    void donnerAccord() {
        auto garde = verrouillerDonnees();
        donnees.AccordOCAdmin = 1'700'000'000;
    }

    void attendreCarte() {
        EXPECT_TRUE(attendreQue([] {
            viderFileUI();
            return !carteOCUI.enCours || carteOCUI.charge;
        })) << "la carte reste en lecture";
        viderFileUI();
    }

    // Frames until the card has been read and drawn.
    void carteLue() {
        image();
        attendreCarte();
        image();
    }

    void taper(const std::string& mot) {
        fenetre().definirTexteChamp(champsUI.mot, mot);
        champModifie(champsUI.mot);
    }

    void limiterCoeur(std::int32_t maxiKHz) {
        nv().modifierCarte(
            [&](json& carte) { carte["pstates"]["etats"][0]["horloges"][0]["max"] = maxiKHz; });
    }

    Offsets offsetsP0() { return ::offsetsP0(nv()); }

    bool texteDessine(const std::string& texte) { return surface.texteDessine(texte).has_value(); }
};

TEST_F(PageOC, AccordTapeAvantLesReglages) {
    image();
    EXPECT_TRUE(aZone("accordRetour"));
    EXPECT_FALSE(aZone("accordOK"));
    EXPECT_FALSE(aZone("ocAppliquer"));
    for (const std::string mot : {"overclok", "over clock", "overclocks"}) {
        taper(mot);
        image();
        EXPECT_FALSE(aZone("accordOK")) << mot;
    }

    taper("  OverClock ");
    image();
    cliquerZone("accordOK");
    EXPECT_GT(donnees.AccordOCAdmin, 0);
    EXPECT_EQ(fenetre().texteChamp(champsUI.mot), "");
    EXPECT_EQ(fenetre().champFocalise(), -1);
    EXPECT_EQ(ui.texteToast, "Accord enregistré. Tu peux maintenant régler ton overclock.");
    chargerDonnees();
    EXPECT_GT(donnees.AccordOCAdmin, 0) << "écrit dans le fichier de données";

    carteLue();
    EXPECT_FALSE(aZone("accordOK"));
    EXPECT_TRUE(texteDessine("NVIDIA GeForce RTX 4070"));
}

TEST_F(PageOC, RetourALAccueil) {
    image();
    cliquerZone("accordRetour");
    EXPECT_EQ(ui.pageCourante, 0);
}

TEST_F(PageOC, LimitesDeLaCarteEtBornesDeLInterface) {
    donnerAccord();
    image();
    EXPECT_TRUE(texteDessine("Lecture de la carte graphique…"));
    attendreCarte();
    image();
    // The demo card allows -502..+1000 core and -1000..+3000 memory: the interface stops at
    // +500 and +2000.
    EXPECT_TRUE(texteDessine("Appliqué : cœur +0 MHz  ·  mémoire +0 MHz"));
    for (const std::string borne : {"-500", "+500", "-1000", "+2000"}) {
        EXPECT_TRUE(texteDessine(borne)) << borne;
    }
    EXPECT_FALSE(aZone("ocAppliquer")) << "rien à appliquer";
    EXPECT_FALSE(aZone("ocReset")) << "déjà d'origine";

    const struct {
        const char* bouton;
        int fois;
        Offsets attendu;
    } cas[] = {
        {"ocCoeurplus", 3, {15, 0}},         {"ocMemmoins", 2, {15, -50}},
        {"ocCoeurplus", 200, {500, -50}},    {"ocMemplus", 200, {500, 2000}},
        {"ocCoeurmoins", 300, {-500, 2000}},
    };
    for (const auto& c : cas) {
        for (int i = 0; i < c.fois; ++i) {
            cliquerZone(c.bouton);
            image();
        }
        EXPECT_EQ((Offsets{carteOCUI.coeur, carteOCUI.memoire}), c.attendu) << c.bouton;
    }
    EXPECT_TRUE(aZone("ocAppliquer"));
}

TEST_F(PageOC, PreregleBorneAppliqueEtRemisDOrigine) {
    donnerAccord();
    limiterCoeur(150'000);
    carteLue();
    cliquerZone("ocPre:Fort");
    image();
    EXPECT_EQ((Offsets{carteOCUI.coeur, carteOCUI.memoire}), (Offsets{150, 800}));
    EXPECT_EQ(offsetsP0(), (Offsets{0, 0})) << "un préréglage ne fait que placer les curseurs";
    for (int i = 0; i < 40; ++i) image();
    EXPECT_GT(ui.valeursAnim["chip:ocPre:Fort"], 0.99F);
    EXPECT_LT(ui.valeursAnim["chip:ocPre:Désactivé"], 0.01F);

    cliquerZone("ocAppliquer");
    attendreTache();
    EXPECT_EQ(offsetsP0(), (Offsets{150'000, 800'000}));
    EXPECT_EQ(ui.texteToast,
              "Overclock « Personnalisé » appliqué. Si un jeu plante ou l'image clignote, repasse "
              "sur « Désactivé ».");
    EXPECT_EQ(ocChoisi()->Coeur, 150);
    EXPECT_TRUE(aSauvegarde("gpu-oc"));
    EXPECT_FALSE(carteOCUI.charge) << "la carte est relue";
    carteLue();
    EXPECT_TRUE(texteDessine("Appliqué : cœur +150 MHz  ·  mémoire +800 MHz"));
    EXPECT_FALSE(aZone("ocAppliquer"));

    cliquerZone("ocReset");
    attendreTache();
    EXPECT_EQ(offsetsP0(), (Offsets{0, 0}));
    EXPECT_EQ(ui.texteToast, "Overclock désactivé.");
    EXPECT_FALSE(ocChoisi());
    EXPECT_FALSE(aSauvegarde("gpu-oc"));
    EXPECT_EQ((Offsets{carteOCUI.coeur, carteOCUI.memoire}), (Offsets{0, 0}));
}

TEST_F(PageOC, ChoixRefuseParLePilote) {
    donnerAccord();
    carteLue();
    cliquerZone("ocPre:Moyen");
    image();
    nv().refuser(fnNV::ecrirePstates);
    cliquerZone("ocAppliquer");
    attendreTache();
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_EQ(ui.texteToast, "Le pilote NVIDIA a refusé l'overclock.");
    EXPECT_FALSE(ocChoisi());
    EXPECT_EQ(offsetsP0(), (Offsets{0, 0}));
}

TEST_F(PageOC, CarteIllisibleSansReglages) {
    const struct {
        const char* nom;
        std::function<void(PageOC&)> preparer;
        std::string texte;
    } cas[] = {
        {"pas de pilote", [](PageOC& t) { t.nv().refuser(fnNV::initialiser); },
         "Disponible uniquement avec une carte graphique NVIDIA."},
        {"aucun maximum positif",
         [](PageOC& t) {
             t.nv().modifierCarte([](json& carte) {
                 for (auto& h : carte["pstates"]["etats"][0]["horloges"]) h["max"] = 0;
             });
         },
         "Le pilote NVIDIA ne permet pas l'overclock sur cette carte."},
        {"une lecture qui lève",
         [](PageOC& t) {
             t.nv().avantAppel([](std::uint32_t) { throw std::runtime_error("pilote perdu"); });
         },
         "Impossible de lire la carte graphique."},
    };
    donnerAccord();
    const json carte = nv().carte();
    for (const auto& c : cas) {
        nv().modifierCarte([&](json& x) { x = carte; });
        c.preparer(*this);
        carteOCUI = {};
        carteLue();
        EXPECT_TRUE(texteDessine(c.texte)) << c.nom;
        EXPECT_FALSE(aZone("ocAppliquer")) << c.nom;
        EXPECT_FALSE(aZone("ocPre:Léger")) << c.nom;
        nv().accepter(fnNV::initialiser);
        nv().avantAppel(nullptr);
    }
}
