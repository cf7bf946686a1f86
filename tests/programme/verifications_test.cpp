// The quick checks at their boundaries, the snapshot they read, and the refresh-rate change
// with its question: tried, applied for the session, kept or taken back.
#include "programme/verifications.h"
#include "attente.h"

#include "core/donnees.h"
#include "interface/modale.h"
#include "interface/ui_soutien.h"
#include "programme/actions.h"
#include "programme/fermeture.h"
#include "settings/catalogue.h"
#include "settings/powercfg.h"
#include "settings/recherche_reglage.h"
#include "settings/reglage_plan.h"
#include "settings/reglage_protege.h"
#include "settings/reglages.h"

#include <future>

namespace {
// Returns a pointer into the list, or null when the key is missing. The list must live as long as
// the pointer is used.
const Verif* trouverCle(const std::vector<Verif>& liste, const std::string& cle) {
    for (const auto& v : liste) {
        if (v.Cle == cle) return &v;
    }
    return nullptr;
}

// A PC with nothing to report as wrong: half the disk free, two hours of uptime, no startup
// programs. Each case changes one aspect of it, so a finding can come only from that change.
entreesVerif pcSain() {
    entreesVerif e;
    e.infos.Fait = true;
    e.disqueLibre = 500;
    e.disqueTotal = 1000;
    e.allume = std::chrono::hours(2);
    // True means the setting that stops Game Bar recording is applied; false is what raises the
    // problem, and an empty value means the setting doesn't exist here.
    e.gameDvrActif = true;
    return e;
}

// One boundary case: a change to the healthy PC, then the state expected for one key. 0 is a good
// point, 1 an advice, 2 a problem. A null title is left unchecked.
struct casVerif {
    const char* nom;
    std::function<void(entreesVerif&)> regler;
    const char* cle;
    int etat;  // -1: no finding of that key
    const char* titre;
};

class VerifsRapides : public TestUI {};

TEST_F(VerifsRapides, ChaqueVerificationASesBornes) {
    // Real byte counts: 20 billion out of 100 billion goes past 32 bits, which the ratio must
    // bear.
    const std::uint64_t giga = 1'000'000'000;
    // The disk's state follows the exact ratio while its title shows it rounded. 99 of 1000 is 9.9
    // %, a problem titled "10 %", whereas 100 of 1000 is an advice with the same figure; likewise
    // 19.9 % is an advice titled "20 %" and a full 20 % is a good point. Memory is judged by type:
    // 26 is DDR4, flagged at 2666 but not at 2667, and 34 is DDR5, flagged at 4800 but not at
    // 6000. DDR3 (24) passes even when slow.
    const casVerif cas[] = {
        {"10 % libres : un conseil", [](auto& e) { e.disqueLibre = 100, e.disqueTotal = 1000; },
         "disque-systeme", 1, "Disque système à 10 % libre"},
        {"sous 10 % : un problème", [](auto& e) { e.disqueLibre = 99, e.disqueTotal = 1000; },
         "disque-systeme", 2, "Disque système plein (10 % libre)"},
        {"20 % libres : assez",
         [&](auto& e) { e.disqueLibre = 20 * giga, e.disqueTotal = 100 * giga; }, "disque-systeme",
         0, nullptr},
        {"sous 20 %", [](auto& e) { e.disqueLibre = 199, e.disqueTotal = 1000; }, "disque-systeme",
         1, "Disque système à 20 % libre"},
        {"disque inconnu", [](auto& e) { e.disqueTotal = 0; }, "disque-systeme", -1, nullptr},
        {"8 programmes au démarrage", [](auto& e) { e.demarrageActifs = 8; }, "demarrage", -1,
         nullptr},
        {"9 programmes au démarrage", [](auto& e) { e.demarrageActifs = 9; }, "demarrage", 1,
         "9 programmes au démarrage"},
        {"72 h tout juste", [](auto& e) { e.allume = std::chrono::hours(72); }, "allumage", -1,
         nullptr},
        {"72 h et une seconde",
         [](auto& e) { e.allume = std::chrono::hours(72) + std::chrono::seconds(1); }, "allumage",
         1, nullptr},
        {"DDR4 à 2666", [](auto& e) { e.infos.RAMConfig = 2666, e.infos.RAMType = 26; }, "ram", 1,
         "Mémoire à 2666 MT/s"},
        {"DDR4 à 2667", [](auto& e) { e.infos.RAMConfig = 2667, e.infos.RAMType = 26; }, "ram", 0,
         nullptr},
        {"DDR5 à 4800", [](auto& e) { e.infos.RAMConfig = 4800, e.infos.RAMType = 34; }, "ram", 1,
         nullptr},
        {"DDR5 à 6000", [](auto& e) { e.infos.RAMConfig = 6000, e.infos.RAMType = 34; }, "ram", 0,
         nullptr},
        {"DDR3 lente", [](auto& e) { e.infos.RAMConfig = 1333, e.infos.RAMType = 24; }, "ram", 0,
         nullptr},
        {"vitesse inconnue", [](auto& e) { e.infos.RAMType = 26; }, "ram", -1, nullptr},
        {"sur batterie", [](auto& e) { e.infos.SurBatterie = true; }, "batterie", 2, nullptr},
        {"plan économie", [](auto& e) { e.infos.PlanEco = true; }, "plan-eco", 2, nullptr},
        {"Game Bar qui enregistre", [](auto& e) { e.gameDvrActif = false; }, "game-dvr", 2,
         nullptr},
        {"sans le réglage Game Bar", [](auto& e) { e.gameDvrActif.reset(); }, "game-dvr", -1,
         nullptr},
        {"intégrité de la mémoire", [](auto& e) { e.infos.HVCI = true; }, "hvci", 1, nullptr},
        {"disque dur", [](auto& e) { e.infos.DisqueType = "hdd"; }, "disque-type", 1, nullptr},
        {"SSD", [](auto& e) { e.infos.DisqueType = "SSD"; }, "disque-type", -1, nullptr},
        {"écran bridé",
         [](auto& e) {
             // The last two numbers are the current rate and the highest one: 60 below 144 is a
             // problem. The key carries the device name, which keeps several screens apart.
             e.infos.Ecrans = {{R"(\\.\DISPLAY1)", "AOC", 1920, 1080, 60, 144}};
         },
         R"(ecran:\\.\DISPLAY1)", 2, "AOC bridé à 60 Hz"},
        {"écran au maximum",
         [](auto& e) {
             e.infos.Ecrans = {{R"(\\.\DISPLAY1)", "AOC", 1920, 1080, 144, 144}};
         },
         R"(ecran:\\.\DISPLAY1)", 0, "AOC à 144 Hz"},
        // 0 and 1 are Windows' "hardware default": the rate is unknown, nothing to say.
        {"fréquence à 0",
         [](auto& e) {
             e.infos.Ecrans = {{R"(\\.\DISPLAY1)", "AOC", 1920, 1080, 0, 144}};
         },
         R"(ecran:\\.\DISPLAY1)", -1, nullptr},
        {"fréquence à 1",
         [](auto& e) {
             e.infos.Ecrans = {{R"(\\.\DISPLAY1)", "AOC", 1920, 1080, 1, 1}};
         },
         R"(ecran:\\.\DISPLAY1)", -1, nullptr},
    };
    for (const auto& c : cas) {
        // A new healthy PC for each case, so that no change carries over to the next.
        auto e = pcSain();
        c.regler(e);
        const auto liste = verificationsDe(e);
        const auto* v = trouverCle(liste, c.cle);
        // An absent finding has to be settled before the pointer is read below.
        if (c.etat < 0) {
            EXPECT_EQ(v, nullptr) << c.nom;
            continue;
        }
        ASSERT_NE(v, nullptr) << c.nom;
        EXPECT_EQ(v->Etat, c.etat) << c.nom;
        EXPECT_FALSE(v->Categorie.empty()) << c.nom;
        // Comparing a string with a null pointer is undefined, hence the test.
        if (c.titre) {
            EXPECT_EQ(v->Titre, c.titre) << c.nom;
        }
    }
}

TEST_F(VerifsRapides, ProblemesPuisConseilsPuisBonsPointsDansLOrdreDesVerifications) {
    auto e = pcSain();
    // Two screens with opposite results: A is at its maximum and becomes a good point, B is held
    // at 60 Hz and becomes a problem. One check can thus feed both ends of the list.
    e.infos.Ecrans = {{"a", "A", 1920, 1080, 144, 144}, {"b", "B", 1920, 1080, 60, 144}};
    e.infos.RAMConfig = 2666;
    e.infos.RAMType = 26;
    e.infos.SurBatterie = true;
    e.infos.HVCI = true;
    e.demarrageActifs = 12;
    std::vector<std::string> cles;
    for (const auto& v : verificationsDe(e)) cles.push_back(v.Cle);
    // Problems first (ecran:b, batterie), then advice (ram, hvci, demarrage), then good points
    // (ecran:a, disque-systeme). Inside a group the order of the checks is kept, so the sort must
    // be stable.
    EXPECT_EQ(cles, (std::vector<std::string>{"ecran:b", "batterie", "ram", "hvci", "demarrage",
                                              "ecran:a", "disque-systeme"}));
}

TEST_F(VerifsRapides, CategoriesEtBoutonsPosesParLaVerification) {
    auto e = pcSain();
    e.infos.Ecrans = {{"a", "Écran 1", 1920, 1080, 60, 144}};
    e.infos.HVCI = true;
    // Upper case here and lower case in the table above: both spellings are recognised as a hard
    // disk.
    e.infos.DisqueType = "HDD";
    e.allume = std::chrono::hours(100);
    const auto liste = verificationsDe(e);
    EXPECT_EQ(trouverCle(liste, "ecran:a")->Categorie, "Écran");
    EXPECT_EQ(trouverCle(liste, "ecran:a")->Bouton, "Passer à 144 Hz");
    EXPECT_EQ(trouverCle(liste, "hvci")->Categorie, "Matériel");
    EXPECT_EQ(trouverCle(liste, "hvci")->Bouton, "") << "no setting to apply, no button";
    EXPECT_EQ(trouverCle(liste, "disque-type")->Categorie, "Stockage");
    EXPECT_EQ(trouverCle(liste, "allumage")->Categorie, "Windows");
    EXPECT_EQ(trouverCle(liste, "allumage")->Bouton, "Redémarrer");
    // In English the categories stay the French keys the page translates; the name is the
    // snapshot's own.
    changerLangue();
    const auto anglais = verificationsDe(e);
    EXPECT_EQ(trouverCle(anglais, "ecran:a")->Categorie, "Écran");
    EXPECT_EQ(trouverCle(anglais, "ecran:a")->Titre, "Écran 1 limited to 60 Hz");
}

TEST_F(VerifsRapides, EcransEtLaPlusHauteFrequenceALaResolutionActuelle) {
    auto bureau = EcransSimules::bureauJoueur();
    // With its flags at 0 this screen is not part of the desktop, so it must be left out of the
    // list.
    EcranSimule eteint{R"(\\.\DISPLAY3)"};
    eteint.drapeaux = 0;
    bureau.push_back(eteint);
    // A screen without any mode is still listed, and its generic monitor name is replaced.
    EcranSimule sansMode{R"(\\.\DISPLAY4)"};
    sansMode.moniteur = "Écran générique PnP";
    bureau.push_back(sansMode);
    pc().ecrans().definir(bureau);
    const auto ecrans = listerEcrans();
    ASSERT_EQ(ecrans.size(), 3u);
    EXPECT_EQ(ecrans[0].Nom, "AOC 24G2");
    EXPECT_EQ(ecrans[0].HzMax, 144);
    EXPECT_EQ(ecrans[1].Nom, "Écran 2") << "a generic monitor is named by its place";
    EXPECT_EQ(ecrans[1].HzMax, 60) << "75 Hz only at another resolution does not count";
    EXPECT_EQ(ecrans[2].Peripherique, R"(\\.\DISPLAY4)");
    // The number is the place among the listed screens, not the device's own: DISPLAY4 comes third
    // because DISPLAY3 was skipped.
    EXPECT_EQ(ecrans[2].Nom, "Écran 3");
}

TEST_F(VerifsRapides, InstantaneDuPCDeDemo) {
    const auto infos = collecterDiag();
    EXPECT_TRUE(infos.Fait);
    EXPECT_EQ(infos.RAMConfig, 6000);
    EXPECT_EQ(infos.RAMType, 34);
    EXPECT_TRUE(infos.HVCI);
    EXPECT_EQ(infos.DisqueType, "SSD");
    EXPECT_FALSE(infos.PlanEco);
    const auto appel = pc().processus().appels();
    // Other tools may be called during the collection, so PowerShell is looked up by name and not
    // by its place in the list.
    const auto ps = std::find_if(appel.begin(), appel.end(), [](const AppelOutil& a) {
        return a.programme == "powershell.exe";
    });
    ASSERT_NE(ps, appel.end());
    // Compares the options that come before the script; the script's text is left out, so it can
    // change without breaking this test.
    EXPECT_EQ(
        std::vector<std::string>(ps->arguments.begin(), ps->arguments.begin() + 4),
        (std::vector<std::string>{"-NoProfile", "-ExecutionPolicy", "RemoteSigned", "-Command"}));
}

TEST_F(VerifsRapides, BatterieSelonSesDrapeaux) {
    // Windows' battery flag is 128 for no battery and 255 for unknown: neither makes a laptop,
    // even when the mains reads 0 (unplugged). With a battery, the PC counts as running on it only
    // at mains 0, so an unknown mains (255) does not.
    struct {
        std::uint8_t drapeau;
        std::uint8_t secteur;
        bool portable;
        bool surBatterie;
    } const cas[] = {{128, 0, false, false},
                     {255, 0, false, false},
                     {0, 0, true, true},
                     {1, 1, true, false},
                     {8, 255, true, false}};
    for (const auto& c : cas) {
        pc().systeme().definirDrapeauBatterie(c.drapeau);
        pc().systeme().definirSecteur(c.secteur);
        const auto infos = collecterDiag();
        EXPECT_EQ(infos.Portable, c.portable) << int{c.drapeau};
        EXPECT_EQ(infos.SurBatterie, c.surBatterie) << int{c.drapeau};
    }
}

TEST_F(VerifsRapides, SortiePowerShellLue) {
    // A RAM line needs its three fields: with two, the whole line is ignored. Fields are then read
    // one by one, so in "x;-5;34" the first two give 0 and 34 is kept. HVCI must be exactly 1,
    // which "10" is not, and spaces around a line don't matter.
    struct {
        const char* sortie;
        int vitesse, config, type;
        bool hvci;
        const char* disque;
    } const cas[] = {
        {"RAM=3200;3200;26\r\nHVCI=1\r\nDISQUE=HDD\r\n", 3200, 3200, 26, true, "HDD"},
        {"RAM=;;\r\nHVCI=0\r\nDISQUE=\r\n", 0, 0, 0, false, ""},
        {"RAM=3200;3200\r\nHVCI=10\r\n", 0, 0, 0, false, ""},
        {"  RAM=x;-5;34 \n", 0, 0, 34, false, ""},
    };
    for (const auto& c : cas) {
        // New for each case: what a line doesn't give keeps its default, which the expected zeros
        // rely on.
        InfosDiag infos;
        lireSortieDiag(c.sortie, infos);
        EXPECT_EQ(infos.RAMVitesse, c.vitesse) << c.sortie;
        EXPECT_EQ(infos.RAMConfig, c.config) << c.sortie;
        EXPECT_EQ(infos.RAMType, c.type) << c.sortie;
        EXPECT_EQ(infos.HVCI, c.hvci) << c.sortie;
        EXPECT_EQ(infos.DisqueType, c.disque) << c.sortie;
    }
}

TEST_F(VerifsRapides, OutilsQuiNeRepondentPasLaissentLesFaitsAZero) {
    // Holds the two fake tools until the test lets them go. It is shared because they may still be
    // waiting when the collection has given up on them.
    auto fin = std::make_shared<std::promise<void>>();
    // The tools print a readable answer before hanging. RAMConfig at 0 below shows that the output
    // of a tool that ran out of time is dropped and not half used.
    const auto pendu = outilQuiPend(fin->get_future().share(),
                                    {"RAM=3200;3200;26\r\n{a1841308-3541-4fab-bc81-f71556f20b4a}"});
    pc().processus().definir("powershell", pendu);
    pc().processus().definir("powercfg", pendu);
    pc().ecrans().definir(EcransSimules::bureauJoueur());
    // A limit of 50 ms per call keeps the test short; the screens are read without these tools and
    // still come back.
    const auto infos =
        collecterDiag([](int n) { return std::to_string(n); }, std::chrono::milliseconds(50));
    // Lets the hung tools finish before the PC they run on goes.
    fin->set_value();
    EXPECT_TRUE(infos.Fait);
    EXPECT_EQ(infos.Ecrans.size(), 2u);
    EXPECT_EQ(infos.RAMConfig, 0);
    EXPECT_FALSE(infos.PlanEco);
}

// The refresh rate on a gamer's desk, the question answered by clicks or left unanswered.
class Frequence : public VerifsRapides {
  protected:
    void SetUp() override {
        VerifsRapides::SetUp();
        pc().ecrans().definir(EcransSimules::bureauJoueur());
        infosDiag = {};
        infosDiag.Ecrans = listerEcrans();
        // The delay is a global that one of the tests shortens to 20 ms. It is put back in
        // TearDown(), or the countdown expected elsewhere would no longer start from 15 s.
        delaiAvant_ = delaiConfirmationFrequence;
    }
    void TearDown() override {
        delaiConfirmationFrequence = delaiAvant_;
        infosDiag = {};
        TestUI::TearDown();
    }

    // Drains the queue until the toast of the answer is shown.
    void attendreToast() {
        // Stops at the first non-empty toast, so none may still be showing when this is called.
        attendreQue([&] {
            viderFileUI();
            return !ui.texteToast.empty();
        });
    }

    // The mode in use and the one saved for the next start are kept apart, as Windows does. Both
    // read the first screen, the one these tests change, and return copies that later changes
    // don't touch.
    ModeAffichage actuel() { return pc().ecrans().ecrans()[0].actuel; }
    ModeAffichage enregistre() { return pc().ecrans().ecrans()[0].enregistre; }

    // Every change asked of Windows, in order, as pairs of rate and scope that can be compared
    // directly with an expected list.
    std::vector<std::pair<std::uint32_t, PorteeMode>> changements() {
        std::vector<std::pair<std::uint32_t, PorteeMode>> liste;
        for (const auto& c : pc().ecrans().changements()) liste.emplace_back(c.frequence, c.portee);
        return liste;
    }

    std::chrono::milliseconds delaiAvant_{};
};

TEST_F(Frequence, EssayeeAppliqueeGardeeSurDemande) {
    changerFrequence(infosDiag.Ecrans[0]);
    // The task ends with the question open, the new rate applied for the session only.
    attendreTache();
    ASSERT_TRUE(modaleOuverte());
    EXPECT_EQ(actuel().frequence, 144u);
    EXPECT_EQ(enregistre().frequence, 60u) << "nothing saved before the answer";
    image();
    EXPECT_TRUE(
        surface.texteDessine("Sans réponse, l'écran revient à 60 Hz dans 15 s.").has_value());
    // Moves the clock on by three seconds: 15 - 3 leaves 12 in the text.
    image(3);
    EXPECT_TRUE(
        surface.texteDessine("Sans réponse, l'écran revient à 60 Hz dans 12 s.").has_value());
    // This button keeps the new rate; modale0, used further on, goes back to the old one.
    cliquerZone("modale1");
    attendreToast();
    EXPECT_EQ(ui.texteToast, "AOC 24G2 passé à 144 Hz !");
    EXPECT_EQ(enregistre().frequence, 144u);
    EXPECT_EQ(
        changements(),
        (std::vector<std::pair<std::uint32_t, PorteeMode>>{
            {144, PorteeMode::essai}, {144, PorteeMode::session}, {144, PorteeMode::registre}}));
    // The snapshot is updated with the answer, so the check below turns into a good point without
    // a new collection.
    EXPECT_EQ(infosDiag.Ecrans[0].Hz, 144);
    EXPECT_EQ(trouverCle(verifications(), R"(ecran:\\.\DISPLAY1)")->Titre, "AOC 24G2 à 144 Hz");
}

TEST_F(Frequence, SansReponseLAncienneRevientEtRienNEstEnregistre) {
    // Must be set before the change, which starts the countdown.
    delaiConfirmationFrequence = std::chrono::milliseconds(20);
    changerFrequence(infosDiag.Ecrans[0]);
    attendreTache();
    attendreToast();
    EXPECT_FALSE(modaleOuverte());
    EXPECT_EQ(ui.texteToast, "AOC 24G2 revenu à 60 Hz.");
    EXPECT_EQ(actuel().frequence, 60u);
    EXPECT_EQ(enregistre().frequence, 60u);
    // Going back is a change for the session only: the saved mode was not touched, so there is
    // nothing to restore there.
    EXPECT_EQ(changements().back(), std::make_pair(60u, PorteeMode::session));
    EXPECT_EQ(infosDiag.Ecrans[0].Hz, 60);
}

TEST_F(Frequence, RevenirSurDemande) {
    changerFrequence(infosDiag.Ecrans[0]);
    attendreTache();
    image();
    cliquerZone("modale0");
    attendreToast();
    EXPECT_EQ(actuel().frequence, 60u);
    EXPECT_EQ(enregistre().frequence, 60u);
    // The trial, the change for the session and the return; nothing was written to the registry.
    EXPECT_EQ(changements().size(), 3u);
}

TEST_F(Frequence, ModeRefuseNeChangeRien) {
    // A copy, with a maximum the simulated screen doesn't offer, so the trial is refused with -2,
    // Windows' code for an unsupported mode.
    auto ecran = infosDiag.Ecrans[0];
    ecran.HzMax = 165;
    changerFrequence(ecran);
    attendreTache();
    EXPECT_FALSE(modaleOuverte());
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_EQ(ui.texteToast, "AOC 24G2 : Windows a refusé le changement (code -2)");
    // The trial is the only request made: after a refusal the screen itself is left alone and no
    // question is asked.
    EXPECT_EQ(changements(),
              (std::vector<std::pair<std::uint32_t, PorteeMode>>{{165, PorteeMode::essai}}));
    EXPECT_EQ(actuel().frequence, 60u);
}

TEST_F(Frequence, UnRedemarragePendantLaQuestionRemetLAncienne) {
    changerFrequence(infosDiag.Ecrans[0]);
    attendreTache();
    // A restart brings back the saved mode. As the new rate was applied without being saved, a
    // screen gone black recovers this way too.
    pc().ecrans().redemarrer();
    EXPECT_EQ(actuel().frequence, 60u);
    image();
    // The question is still open after the simulated restart; answering it settles the change
    // before the test ends.
    cliquerZone("modale0");
    attendreToast();
}

TEST_F(Frequence, FermerPendantLaQuestionRemetLAncienne) {
    changerFrequence(infosDiag.Ecrans[0]);
    attendreTache();
    ASSERT_EQ(actuel().frequence, 144u);
    // Closing has to restore the rate itself, as nobody is left to answer. The checks follow at
    // once, without draining the queue, so this must be done by the time the call returns.
    fermetureComplete();
    EXPECT_EQ(actuel().frequence, 60u);
    EXPECT_EQ(enregistre().frequence, 60u);
    EXPECT_EQ(changements().back(), std::make_pair(60u, PorteeMode::session));
}

class PlanNormal : public VerifsRapides {
  protected:
    void SetUp() override {
        VerifsRapides::SetUp();
        chargerDonneesIci();
        // The settings are built before their states are read: infosAffichees follows the same
        // order, which is why indexReglage() can serve for both.
        construireReglages(catalogue());
        infosAffichees = lireInfos();
    }
    void TearDown() override {
        infosAffichees.clear();
        infosDiag = {};
        TestUI::TearDown();
    }
};

TEST_F(PlanNormal, PlanEquilibreSauvegardeQueToutAnnulerRemet) {
    // Starts from the power saver plan, the one the undo must find again at the end.
    pc().modifierEtatOutils([](json& e) { e["outils"]["powercfg"]["actif"] = guidEconomie; });
    infosDiag = collecterDiag();
    ASSERT_TRUE(infosDiag.PlanEco);
    remettrePlanNormal();
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Plan « Utilisation normale » activé.");
    // The snapshot is corrected along with the plan, so the problem goes away without a new
    // collection.
    EXPECT_FALSE(infosDiag.PlanEco);
    EXPECT_EQ(planActif(), guidEquilibre);
    EXPECT_TRUE(aSauvegarde(idPlanNormal));
    // False asks for an undo and the filter accepts every setting. The normal plan's backup is
    // undone with the rest, though it is made outside the settings list.
    appliquer(
        false, "Retour", true, [](const InfoReglage&) { return true; },
        [](int, const std::vector<std::string>&, Statut) {});
    attendreTache();
    EXPECT_EQ(planActif(), guidEconomie);
    EXPECT_FALSE(aSauvegarde(idPlanNormal));
}

TEST_F(PlanNormal, SousLePlanDuCatalogueToutAnnulerRevientAuPlanDOrigine) {
    pc().modifierEtatOutils([](json& e) { e["outils"]["powercfg"]["actif"] = guidEconomie; });
    // Two changes pile up: power saver to balanced here, then balanced to high performance below.
    // Each one remembers the plan it found.
    ASSERT_FALSE(reglagePlanNormal()->Appliquer());
    const int alim = indexReglage("plan-alim");
    // An unknown setting gives -1, which would become a huge index once cast.
    ASSERT_GE(alim, 0);
    confirmerReglage("plan-alim");
    ASSERT_FALSE(reglages()[static_cast<std::size_t>(alim)]->Appliquer());
    EXPECT_EQ(planActif(), guidPerformancesElevees);
    appliquer(
        false, "Retour", true, [](const InfoReglage&) { return true; },
        [](int, const std::vector<std::string>&, Statut) {});
    attendreTache();
    // The undo must go back through both changes. If it restored only the catalogue setting's
    // backup, or restored it last, the PC would end on balanced.
    EXPECT_EQ(planActif(), guidEconomie);
}

TEST_F(PlanNormal, ActiverNeDesactiveJamais) {
    const int i = indexReglage("game-dvr");
    ASSERT_GE(i, 0);
    EXPECT_EQ(indexReglage("absent"), -1);
    activerReglage("game-dvr");
    attendreTache();
    EXPECT_TRUE(infosAffichees[static_cast<std::size_t>(i)].Actif);
    // A plain toggle would turn the setting off on this second call.
    activerReglage("game-dvr");
    attendreTache();
    EXPECT_TRUE(infosAffichees[static_cast<std::size_t>(i)].Actif) << "already on: left on";
}
}  // namespace
