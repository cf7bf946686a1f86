// The update screen over the whole window, its three states, one download however often the
// button is pressed, and the handover: full close, lock let go, new copy started, then the end.
#include "screens/ecran_maj.h"

#include "core/donnees.h"
#include "interface/evenements.h"
#include "interface/modale.h"
#include "interface/ui_soutien.h"
#include "lifecycle/soutien_maj.h"
#include "programme/instance.h"
#include "programme/maj.h"
#include "programme/principal.h"

#include <algorithm>

namespace {
class EcranMaj : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        chargerDonneesIci();
        preparerPCMaj(pc());
        creerFenetre();
        echelle = 1;
        servirVersionMaj(pc(), versionSigneeMaj("bonne"));
        pc().http().definirReponse(hoteMaj + "/telecharger", reponseMaj(200, corpsMaj()));
        finProcessusMaj = [this](int code) {
            codesDeFin.push_back(code);
            installationVueAvantFin = dessine("Installation… Vellumtide va redémarrer.");
        };
    }
    void TearDown() override {
        pc().http().retenir(false);
        attendreInstallation();
        finProcessusMaj = terminer;
        TestUI::TearDown();
    }
    void annoncer() {
        const auto info = demanderMaj();
        ASSERT_TRUE(info);
        annoncerMaj(*info);
    }
    bool dessine(const std::string& texte) {
        const auto t = surface.textes();
        return std::find(t.begin(), t.end(), texte) != t.end();
    }
    // The download's worker hands its result to the interface thread.
    void attendreInstallation() {
        while (majUI().etat == "telechargement") {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::size_t telechargements() {
        const auto r = pc().http().requetes();
        return static_cast<std::size_t>(std::count_if(r.begin(), r.end(), [](const RequeteHttp& q) {
            return q.chemin.ends_with("/telecharger");
        }));
    }
    std::vector<int> codesDeFin;
    bool installationVueAvantFin = false;
};
}  // namespace

TEST_F(EcranMaj, PrendToutLaFenetreEtLaisseTomberLaModale) {
    ouvrirModale(false, "Titre", "Texte", 0, 0xFFA78BFA, {{"OK", true, false, {}}});
    annoncer();
    image();
    EXPECT_FALSE(ui.modaleCourante);
    EXPECT_TRUE(dessine("NOUVELLE VERSION · BUILD 61"));
    EXPECT_TRUE(dessine("Une mise à jour est prête"));
    EXPECT_TRUE(dessine("Réglages conservés"));
    EXPECT_TRUE(dessine("4 Ko à télécharger · Vellumtide redémarre tout seul"));
    auto ids = idsDesZones();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"fermer", "installerMaj", "min"}))
        << "rien d'autre n'est atteignable";
    // A second reply never replaces the known one.
    auto autre = *demanderMaj();
    autre.Build = 99;
    annoncerMaj(autre);
    EXPECT_EQ(majUI().connue->Build, 61);
}

TEST_F(EcranMaj, UnSeulTelechargementPuisLaReleve) {
    ASSERT_TRUE(prendreInstance(0));
    chargerDonneesIci();
    ASSERT_TRUE(ouvrirSession());
    annoncer();
    pc().http().retenir(true);
    image();
    cliquerZone("installerMaj");
    installerMaj();
    installerMaj();
    // Held inside the service: the progress is drawn meanwhile.
    image();
    EXPECT_EQ(majUI().etat, "telechargement");
    EXPECT_TRUE(dessine("Téléchargement de la mise à jour…"));
    EXPECT_TRUE(dessine("0%"));
    EXPECT_FALSE(aZone("installerMaj"));
    majUI().recus.store(signaturesEssai::tailleCorps / 2);
    image();
    EXPECT_TRUE(dessine("50%"));
    EXPECT_TRUE(dessine("2 Ko / 4 Ko"));
    pc().http().retenir(false);
    attendreInstallation();
    EXPECT_EQ(telechargements(), 1U);
    EXPECT_EQ(majUI().etat, "installation");
    // The close holds the interface thread for up to 8 s: the window shows why first.
    EXPECT_FALSE(programmeFerme) << "pas de fermeture avant une image de l'installation";
    surface.effacer();
    image();
    EXPECT_TRUE(installationVueAvantFin);
    EXPECT_EQ(codesDeFin, std::vector<int>{0});
    ASSERT_EQ(pc().installation().demarrages().size(), 1U);
    EXPECT_EQ(pc().installation().demarrages()[0].programme, exeMaj);
    EXPECT_TRUE(pc().installation().demarrages()[0].arguments.empty());
    EXPECT_EQ(pc().installation().demarrages()[0].dossierTravail, "C:\\Vellumtide");
    EXPECT_FALSE(pc().systeme().verrouInstanceTenu()) << "la nouvelle copie peut le prendre";
    EXPECT_TRUE(programmeFerme) << "fermeture complète avant la relève";
    chargerDonneesIci();
    EXPECT_FALSE(donnees.SessionOuverte) << "la prochaine copie ne croit pas à un plantage";
    EXPECT_EQ(contenuFichier(pc(), exeMaj), corpsMaj());
    EXPECT_TRUE(pc().shell().messages().empty());
}

TEST_F(EcranMaj, ErreursAfficheesEtBoutonDeNouveau) {
    annoncer();
    pc().http().definirReponse(hoteMaj + "/telecharger", reponseMaj(200, corpsMaj().substr(1)));
    installerMaj();
    attendreInstallation();
    EXPECT_EQ(majUI().etat, "erreur");
    image();
    const auto erreur = surface.texteDessine("fichier reçu abîmé, réessaie");
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->pinceau.couleur, 0xFFFF5B73);
    EXPECT_TRUE(aZone("installerMaj"));
    EXPECT_TRUE(codesDeFin.empty());
}

// Swapped, but the new copy does not start. The close is done and the interface queue shut, so
// this copy cannot go on: it says what happened, in the user's language, and ends.
// Minimised before that frame came, the window paints nothing more: the handover goes on.
TEST_F(EcranMaj, ReduiteAvantLImageLaReleveSeFaitQuandMeme) {
    annoncer();
    installerMaj();
    attendreInstallation();
    EXPECT_TRUE(codesDeFin.empty());
    fenetreReduite();
    EXPECT_EQ(codesDeFin, std::vector<int>{0});
    EXPECT_EQ(pc().installation().demarrages().size(), 1U);
}

TEST_F(EcranMaj, NouvelleCopieQuiNeDemarrePasDitQuoiFaireEtFinit) {
    annoncer();
    pc().installation().refuserDemarrages(true);
    installerMaj();
    attendreInstallation();
    image();
    EXPECT_TRUE(programmeFerme);
    EXPECT_EQ(codesDeFin, std::vector<int>{0});
    EXPECT_EQ(pc().shell().messages(),
              std::vector<std::string>{"La mise à jour est installée, mais la nouvelle version "
                                       "n'a pas pu démarrer. Relance Vellumtide."});
    EXPECT_EQ(contenuFichier(pc(), exeMaj), corpsMaj()) << "le nouveau build est en place";
}

TEST_F(EcranMaj, LaVeilleDemandeTouteDeSuitePuisAttendSaMinute) {
    pc().http().definirReponse(hoteMaj + "/version", reponseMaj(200, "{}"));
    surveillerMaj();
    // The first request at once, then the next only a minute later: no request in a loop.
    while (pc().http().requetes().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(pc().http().requetes().size(), 1U);
    EXPECT_FALSE(ui.ecranExclusif);
    arreterMaj();
    // A published update ends the watch with the screen.
    servirVersionMaj(pc(), versionSigneeMaj("bonne"));
    surveillerMaj();
    while (!majUI().connue) {
        viderFileUI();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ui.ecranExclusif);
    EXPECT_EQ(majUI().connue->Build, 61);
}
