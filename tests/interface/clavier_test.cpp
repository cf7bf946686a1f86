// The keys: Escape and Enter on each kind of dialog, on the games sheet and on the menu.
#include "interface/modale.h"
#include "programme/actions.h"
#include "programme/bios.h"
#include "programme/jeux.h"
#include "programme/rappel.h"
#include "programme/reprise_oc.h"
#include "ui_soutien.h"

#include <string>

namespace {
class Clavier : public TestUI {
  protected:
    void TearDown() override {
        fiche = {};
        TestUI::TearDown();
    }

    // The dialog's first frame: from then on it is on screen.
    void montrer() {
        dessin d(surface);
        dessinerModale(d);
    }

    boutonModale compteur(const char* texte, bool principal, bool annule) {
        return {texte, principal, false, [this, texte] { presses += texte; }, annule};
    }

    void ouvrirFicheDe(const char* chemin) {
        allerPage(numeroPage::jeux);
        fiche.ouverte = {chemin, jeuxAffiches.generation};
    }

    std::string presses;
};

enum class Forme { annulationEtCroix, croixSeule, annulationSansCroix, principalSeul };

struct casModale {
    const char* nom;
    Forme forme;
    Touche touche;
    const char* presse;  // the button run
    bool resteOuverte;
};

void ouvrirForme(Forme forme, boutonModale annuler, boutonModale valider) {
    const bool sansCroix = forme == Forme::annulationSansCroix || forme == Forme::principalSeul;
    if (forme == Forme::croixSeule) annuler.annule = false;
    std::vector<boutonModale> boutons{std::move(valider)};
    if (forme != Forme::principalSeul) boutons.insert(boutons.begin(), std::move(annuler));
    ouvrirModale(sansCroix, "Titre", "Texte", 0, 0, std::move(boutons));
}
}  // namespace

TEST_F(Clavier, EchapEtEntreeSurChaqueFormeDeModale) {
    const casModale cas[] = {
        {"Annuler et croix, Échap", Forme::annulationEtCroix, Touche::echap, "Annuler", false},
        {"Annuler et croix, Entrée", Forme::annulationEtCroix, Touche::entree, "Valider", false},
        // Like the cross: closed, nothing run.
        {"croix seule, Échap", Forme::croixSeule, Touche::echap, "", false},
        {"sans croix, Échap", Forme::annulationSansCroix, Touche::echap, "Annuler", false},
        {"sans croix, Entrée", Forme::annulationSansCroix, Touche::entree, "Valider", false},
        // Nothing cancels it: it stays until answered.
        {"un bouton, Échap", Forme::principalSeul, Touche::echap, "", true},
        {"un bouton, Entrée", Forme::principalSeul, Touche::entree, "Valider", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        presses.clear();
        ouvrirForme(c.forme, compteur("Annuler", false, true), compteur("Valider", true, false));
        montrer();
        toucheBas(c.touche, false);
        EXPECT_EQ(presses, c.presse);
        EXPECT_EQ(modaleOuverte(), c.resteOuverte);
        fermerModale();
    }
}

// A danger button is the primary one too: Enter is the user's own confirmation.
TEST_F(Clavier, EntreePresseLePrincipalMemeDanger) {
    ouvrirModale(false, "Titre", "Texte", 0, 0,
                 {compteur("Annuler", false, true),
                  compteur("Autre", false, false),
                  {"Supprimer", true, true, [this] { presses += "Supprimer"; }}});
    montrer();
    toucheBas(Touche::entree, false);
    EXPECT_EQ(presses, "Supprimer");
}

// The action runs after the dialog closed and may open the next one: a held key, repeating,
// must not answer that one too.
TEST_F(Clavier, UneToucheRepeteeNeRelancePas) {
    ouvrirModale(true, "Premier", "Texte", 0, 0,
                 {{"Continuer", true, false, [this] {
                       presses += "1";
                       ouvrirModale(true, "Second", "Texte", 0, 0,
                                    {compteur("Annuler", false, true), compteur("2", true, false)});
                   }}});
    montrer();
    toucheBas(Touche::entree, false);
    montrer();
    for (int i = 0; i < 5; ++i) {
        toucheBas(Touche::entree, true);
        toucheBas(Touche::echap, true);
    }
    EXPECT_EQ(presses, "1");
    ASSERT_TRUE(modaleOuverte());
    EXPECT_EQ(ui.modaleCourante->titre, "Second");
}

// Opened by a worker's result an instant before the press: the user has not seen it.
TEST_F(Clavier, UneModalePasEncoreAfficheeNePrendRien) {
    ouvrirModale(false, "Titre", "Texte", 0, 0,
                 {compteur("Annuler", false, true), compteur("Valider", true, false)});
    toucheBas(Touche::entree, false);
    toucheBas(Touche::echap, false);
    EXPECT_EQ(presses, "");
    EXPECT_TRUE(modaleOuverte());
    montrer();
    toucheBas(Touche::entree, false);
    EXPECT_EQ(presses, "Valider");
}

// Escape takes what is on top, one layer a press: the dialog, then the menu, then the sheet.
TEST_F(Clavier, EchapFermeUneCoucheParAppui) {
    ouvrirFicheDe("c:/jeux/apex/r5apex.exe");
    ui.menuSurvole = true;
    ouvrirModale(false, "Titre", "Texte", 0, 0, {compteur("Annuler", false, true)});
    montrer();

    toucheBas(Touche::echap, false);
    EXPECT_FALSE(modaleOuverte());
    EXPECT_TRUE(ui.menuSurvole);
    toucheBas(Touche::echap, false);
    EXPECT_FALSE(ui.menuSurvole);
    EXPECT_FALSE(fiche.ouverte.chemin.empty());
    toucheBas(Touche::echap, false);
    EXPECT_TRUE(fiche.ouverte.chemin.empty());
    EXPECT_EQ(ui.pageCourante, numeroPage::jeux) << "the list stays";
}

TEST_F(Clavier, SansModaleRienNeBougeQuandIlNeLeFautPas) {
    const struct {
        const char* nom;
        Touche touche;
        int page;
        bool occupe;
        bool menu;
    } cas[] = {
        {"Entrée sur la fiche", Touche::entree, numeroPage::jeux, false, false},
        {"Entrée sur le menu", Touche::entree, numeroPage::jeux, false, true},
        // During a task the page and the menu take no click either.
        {"Échap pendant une tâche", Touche::echap, numeroPage::jeux, true, false},
        {"Échap sur le menu pendant une tâche", Touche::echap, numeroPage::jeux, true, true},
        {"Échap sur une autre page", Touche::echap, numeroPage::accueil, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ouvrirFicheDe("c:/jeux/apex/r5apex.exe");
        ui.pageCourante = c.page;
        ui.occupe = c.occupe;
        ui.menuSurvole = c.menu;
        toucheBas(c.touche, false);
        EXPECT_FALSE(fiche.ouverte.chemin.empty());
        EXPECT_EQ(ui.menuSurvole, c.menu);
    }
    ui.occupe = false;
}

// The program's own dialogs: what Escape would press (none: it stays open) and what Enter would.
TEST_F(Clavier, LesModalesDuProgrammeMarquentLeursBoutons) {
    const struct {
        const char* nom;
        void (*ouvrir)();
        const char* annule;
        const char* principal;
    } cas[] = {
        {"fin inattendue", modaleFinInattendue, "Laisser désactivé", "Remettre l'overclock"},
        {"rappel", modaleRappel, nullptr, "J'AI COMPRIS !"},
        {"redémarrer", redemarrer, "Annuler", "Redémarrer"},
        {"tout annuler", toutAnnuler, "Annuler", "Tout remettre"},
        {"BIOS", redemarrerBIOS, "Annuler", "Redémarrer"},
    };
    const auto texteMarque = [](bool boutonModale::*marque) -> const char* {
        for (const auto& b : ui.modaleCourante->boutons) {
            if (b.*marque) return b.texte.c_str();
        }
        return nullptr;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        c.ouvrir();
        ASSERT_TRUE(modaleOuverte());
        const char* annule = texteMarque(&boutonModale::annule);
        EXPECT_EQ(annule ? std::string(annule) : "", c.annule ? std::string(c.annule) : "");
        EXPECT_STREQ(texteMarque(&boutonModale::principal), c.principal);
        if (!c.annule) {
            montrer();
            toucheBas(Touche::echap, false);
            EXPECT_TRUE(modaleOuverte()) << "nothing cancels it";
        }
        fermerModale();
    }
}
