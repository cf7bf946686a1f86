// The optimisations page: what each tab, search and filter lists, and the card grid.
#include "screens/optimisations.h"

#include "diagnostics/systeme.h"
#include "games/partie.h"
#include "interface/champs.h"
#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "interface/unites.h"
#include "programme/tic.h"
#include "settings/catalogue.h"
#include "settings/reglages.h"

#include <map>
#include <set>

namespace {
InfoReglage info(const std::string& id, const std::string& categorie, bool recommande, bool actif,
                 bool annulable, const std::string& nom = "Nom",
                 const std::string& description = "") {
    InfoReglage i;
    i.ID = id;
    i.Nom = nom;
    i.Description = description;
    i.Categorie = categorie;
    i.Recommande = recommande;
    i.Actif = actif;
    i.Annulable = annulable;
    return i;
}

class PageOptimisations : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        creerFenetre();
        echelle = 1;
        optimisations = {};
        infosAffichees = {
            info("a", "arriereplan", true, false, false, "Télémétrie", "Moins de données envoyées"),
            info("b", "visuel", true, true, false, "Animations", "Fenêtres plus vives"),
            info("c", "son", false, true, true, "Son", "Améliorations audio"),
            info("d", "reseau", true, true, true, "Algorithme de Nagle", "Moins de latence"),
            info("e", "perf", false, false, false, "Écran de veille", "Rien à voir"),
            info("f", "nvidia", true, false, false, "Shaders", "Cache illimité"),
        };
        infosChargees = true;
        allerPage(3);
    }

    void TearDown() override {
        infosAffichees.clear();
        infosChargees = false;
        // A tab left open here would draw its live readings on the next suite's page.
        optimisations = {};
        TestUI::TearDown();
    }

    std::set<std::string> listes() {
        image();
        std::set<std::string> ids;
        for (const auto& z : ui.zones) {
            if (z.id.starts_with("reglage:")) ids.insert(z.id.substr(8));
        }
        return ids;
    }

    void chercher(const std::string& texte) {
        if (!optimisations.recherche) ouvrirRecherche();
        pc().fenetre().definirTexteChamp(champsUI.recherche, texte);
    }

    void montrer(int onglet, const std::string& recherche, const std::string& filtre) {
        optimisations.onglet = onglet;
        optimisations.filtre = filtre;
        if (recherche.empty()) {
            if (optimisations.recherche) fermerRecherche();
        } else {
            chercher(recherche);
        }
    }
};
}  // namespace

TEST_F(PageOptimisations, OngletsRechercheEtFiltres) {
    const struct {
        const char* cas;
        int onglet;
        std::string recherche;
        std::string filtre;
        std::set<std::string> attendus;
    } cas[] = {
        {"confidentialité", 0, "", "", {"a"}},
        {"confort", 1, "", "", {"b", "c"}},
        {"réseau", 2, "", "", {"d"}},
        {"performances", 3, "", "", {"e", "f"}},
        {"recherche sur tous les onglets, nom ou description", 0, "  MOINS ", "", {"a", "d"}},
        {"recherche insensible aux accents majuscules", 0, "écran", "", {"e"}},
        {"recherche sans résultat", 3, "introuvable", "", {}},
        {"recommandées : actif sans retour exclu", 1, "", "recommandees", {}},
        {"recommandées", 3, "", "recommandees", {"f"}},
        {"actives", 1, "", "actives", {"b", "c"}},
        {"pas actives", 3, "", "inactives", {"e", "f"}},
        {"recherche et filtre", 0, "moins", "actives", {"d"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        montrer(c.onglet, c.recherche, c.filtre);
        EXPECT_EQ(listes(), c.attendus);
    }
}

TEST_F(PageOptimisations, GrilleDeTroisColonnes) {
    optimisations.onglet = 3;
    infosAffichees.push_back(info("g", "jeux", false, false, false, "Court", ""));
    infosAffichees.push_back(
        info("h", "expert", false, false, false, "Long", std::string(400, 'x')));
    infosAffichees.push_back(info("i", "services", false, false, false, "Court", ""));
    image();
    std::map<std::string, zone> cartes;
    for (const auto& z : ui.zones) {
        if (z.id.starts_with("reglage:")) cartes[z.id.substr(8)] = z;
    }
    ASSERT_EQ(cartes.size(), 5u);
    const float largeur = (1172.0F - 40) / 3;
    const std::string ordre[] = {"e", "f", "g", "h", "i"};
    for (int k = 0; k < 5; ++k) {
        const zone& z = cartes[ordre[k]];
        EXPECT_FLOAT_EQ(z.x, 116 + (largeur + 20) * static_cast<float>(k % 3)) << ordre[k];
        EXPECT_FLOAT_EQ(z.w, largeur);
    }
    EXPECT_EQ(cartes["e"].h, 150) << "une rangée de textes courts garde 150";
    EXPECT_EQ(cartes["f"].y, cartes["e"].y);
    EXPECT_GT(cartes["h"].h, 150) << "une longue description agrandit toute sa rangée";
    EXPECT_EQ(cartes["h"].h, cartes["i"].h);
    EXPECT_FLOAT_EQ(cartes["h"].y, cartes["e"].y + 150 + 20);
}

TEST_F(PageOptimisations, AvantLePremierChargement) {
    infosChargees = false;
    infosAffichees.clear();
    image();
    EXPECT_TRUE(surface.texteDessine("Chargement…"));
    EXPECT_FALSE(surface.texteDessine("Aucune optimisation trouvée."));
    infosChargees = true;
    image();
    EXPECT_TRUE(surface.texteDessine("Aucune optimisation trouvée."));
}

TEST_F(PageOptimisations, MenuDesFiltres) {
    image();
    cliquerZone("optFiltre");
    EXPECT_TRUE(optimisations.menuFiltre);
    image();
    cliquer(200, 300);
    EXPECT_FALSE(optimisations.menuFiltre) << "un clic ailleurs ferme seulement le menu";
    EXPECT_FALSE(ui.occupe);
    image();
    cliquerZone("optFiltre");
    image();
    ui.defilCible[3] = 40;
    cliquerZone("optF:actives");
    EXPECT_EQ(optimisations.filtre, "actives");
    EXPECT_FALSE(optimisations.menuFiltre);
    EXPECT_EQ(ui.defilCible[3], 0);
}

TEST_F(PageOptimisations, UnClicSurUneCarteBascule) {
    construireReglages(catalogue());
    infosAffichees = lireInfos();
    optimisations.onglet = 1;
    image();
    const auto& premier = *std::find_if(ui.zones.begin(), ui.zones.end(),
                                        [](const zone& z) { return z.id.starts_with("reglage:"); });
    const std::size_t index = static_cast<std::size_t>(
        std::find_if(infosAffichees.begin(), infosAffichees.end(),
                     [&](const InfoReglage& i) { return "reglage:" + i.ID == premier.id; }) -
        infosAffichees.begin());
    const bool avant = infosAffichees[index].Actif;
    cliquer(premier.x + 10, premier.y + 10);
    attendreTache();
    EXPECT_NE(infosAffichees[index].Actif, avant);
    EXPECT_TRUE(ui.texteToast.starts_with("« " + infosAffichees[index].Nom)) << ui.texteToast;
}

// The game-mode and memory cards head the last tab, only with no search and no filter.
TEST_F(PageOptimisations, CartesDuDernierOnglet) {
    const struct {
        const char* cas;
        int onglet;
        std::string recherche;
        std::string filtre;
        bool cartes;
    } cas[] = {
        {"performances", 3, "", "", true},
        {"autre onglet", 0, "", "", false},
        {"filtre", 3, "", "actives", false},
        {"recherche", 3, "son", "", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        montrer(c.onglet, c.recherche, c.filtre);
        image();
        const auto ids = idsDesZones();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "modePartie"), c.cartes ? 1 : 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "purge"), c.cartes ? 1 : 0);
    }
}

// The badge follows the watch; the switch stores its opposite and puts priorities back.
TEST_F(PageOptimisations, CarteModePartie) {
    optimisations.onglet = 3;
    EXPECT_TRUE(image().texteDessine("EN ATTENTE D'UN JEU"));
    pc().processus().definirProcessus({"explorer.exe", "Cs2.exe", "chrome.exe"});
    verifierPartie({});
    EXPECT_TRUE(image().texteDessine("ACTIF · CS2"));
    ASSERT_EQ(prioritesAbaissees().size(), 1u);
    cliquerZone("modePartie");
    EXPECT_FALSE(modePartieActif());
    EXPECT_EQ(ui.texteToast, "Mode partie désactivé.");
    EXPECT_TRUE(image().texteDessine("DÉSACTIVÉ"));
    while (!prioritesAbaissees().empty()) std::this_thread::yield();
    for (const auto& p : pc().processus().vivants()) EXPECT_EQ(p.classe, classePriorite::normale);
    cliquerZone("modePartie");
    EXPECT_TRUE(modePartieActif());
    EXPECT_EQ(ui.texteToast,
              "Mode partie activé : il se déclenche tout seul quand un jeu se lance.");

    // The data file refuses the write: the switch holds for this run, and the user knows.
    pc().systeme().definirVariable("LOCALAPPDATA", dossier() + "/absent");
    image();
    cliquerZone("modePartie");
    EXPECT_FALSE(modePartieActif());
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_TRUE(ui.texteToast.starts_with(
        "Ce choix vaut pour cette fois, mais n'a pas pu être enregistré : "))
        << ui.texteToast;
    finPartie();
}

// The tick reads the standby list while the page shows; the purge toasts what it freed.
TEST_F(PageOptimisations, CarteMemoire) {
    optimisations.onglet = 3;
    chaqueSeconde();
    const auto veille = static_cast<std::uint64_t>(mesures.memoireVeille);
    ASSERT_GT(veille, 0u);
    EXPECT_TRUE(image().texteDessine(taille(veille)));
    cliquerZone("purge");
    attendreTache();
    EXPECT_EQ(ui.texteToast, taille(veille) + " de mémoire libérés !");
    EXPECT_FALSE(ui.toastErreur);
    EXPECT_TRUE(image().texteDessine(taille(0)));
    pc().systeme().definirPurge(false);
    cliquerZone("purge");
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Windows a refusé de libérer la mémoire");
    EXPECT_TRUE(ui.toastErreur);
}
