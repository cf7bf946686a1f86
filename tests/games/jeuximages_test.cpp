// Covers: every layout of Steam's cache, the program's cache and every answer of the image
// server; what may be cached; one download per key; the server's address rules.
#include "games/jeuximages.h"

#include "jeux_demo.h"
#include "lire_fichier.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {
const tailleVignette tuile{218, 328};
namespace fs = std::filesystem;

const std::string cover = "library_600x900.jpg";
const std::string librarycache = "C/Program Files (x86)/Steam/appcache/librarycache/";

// A JPEG of exactly `taille` bytes that the simulated decoder reads: start, frame header,
// comments as filler, end.
std::string jpeg(std::size_t taille = 4000, int largeur = 600, int hauteur = 900) {
    std::string o = "\xFF\xD8";
    o += std::string("\xFF\xC0\x00\x11\x08", 5);
    for (int v : {hauteur, largeur}) {
        o += static_cast<char>(v >> 8);
        o += static_cast<char>(v & 0xFF);
    }
    o += std::string(10, '\x01');
    std::size_t reste = taille - o.size() - 2;
    while (reste >= 4) {
        std::size_t n = std::min<std::size_t>(reste - 4, 65533);
        if (const auto apres = reste - 4 - n; apres > 0 && apres < 4) n -= 4;
        o += "\xFF\xFE";
        o += static_cast<char>((n + 2) >> 8);
        o += static_cast<char>((n + 2) & 0xFF);
        o += std::string(n, 'c');
        reste -= n + 4;
    }
    return o + "\xFF\xD9";
}

std::string page404() {
    return "<html><body>" + std::string(2000, ' ') + "Not Found</body></html>";
}

ReponseHttp reponse(int statut, std::string corps, bool complet = true) {
    return {statut, std::move(corps), complet};
}

class Jaquettes : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        ASSERT_FALSE(installerJeuxDemo(pc()));
        // The demo PC's own Steam covers: each case lays out its own.
        fs::remove_all(cheminFixtureJeu(pc(), librarycache));
        pc().systeme().definirVariable("VELLUMTIDE_IMAGES", "http://127.0.0.1:8123/");
    }

    void poser(const std::string& fixture, const std::string& contenu) {
        const fs::path chemin = cheminFixtureJeu(pc(), fixture);
        fs::create_directories(chemin.parent_path());
        std::ofstream(chemin, std::ios::binary) << contenu;
    }
    std::string cacheLocal() {
        return *pc().systeme().dossier(DossierConnu::DonneesLocales) +
               "/Vellumtide/jaquettes/730_" + cover;
    }
    void servir(Resultat<ReponseHttp> r) {
        pc().http().definirReponse("127.0.0.1/steam/apps/730/" + cover, std::move(r));
    }
    // One look-up, the worker run here.
    const Image* chercher(CacheImages& cache) {
        const Jeu cs2{"Counter-Strike 2", "C:\\cs2.exe", false, 0};
        const auto premiere = cache.image(cs2, cover, tuile);
        EXPECT_TRUE(premiere.demarrer);
        cache.chercherEnAttente([] {});
        return cache.image(cs2, cover, tuile).image;
    }
};
}  // namespace

TEST_F(Jaquettes, ChaqueOrigineEtChaqueReponse) {
    struct cas {
        const char* nom;
        std::string steam;       // fixture path of a file in Steam's cache, or empty
        std::string cacheAvant;  // the program's cache file before, or empty
        std::optional<Resultat<ReponseHttp>> serveur;
        bool image;
        std::size_t requetes;
        std::optional<std::string> cacheApres;  // none: no file
    };
    const std::string bon = jpeg();
    const std::vector<cas> table = {
        {"ancien cache Steam", librarycache + "730_" + cover, "", {}, true, 0, std::nullopt},
        {"dossier par numéro", librarycache + "730/" + cover, "", {}, true, 0, std::nullopt},
        {"sous-dossier haché", librarycache + "730/4f1c2e/" + cover, "", {}, true, 0, std::nullopt},
        {"cache du programme", "", bon, {}, true, 0, bon},
        {"cache abîmé : supprimé puis retéléchargé", "", "<html>", reponse(200, bon), true, 1, bon},
        {"cache abîmé, serveur muet", "", "<html>", std::nullopt, false, 1, std::nullopt},
        {"petit JPEG", "", "", reponse(200, bon), true, 1, bon},
        {"page HTML en 200", "", "", reponse(200, page404()), false, 1, std::nullopt},
        {"404", "", "", reponse(404, bon), false, 1, std::nullopt},
        {"corps de plus de 8 Mio", "", "", reponse(200, jpeg(8 * 1024 * 1024) + "x"), false, 1,
         std::nullopt},
        {"longueur annoncée pas atteinte", "", "", reponse(200, bon, false), false, 1,
         std::nullopt},
        {"moins de 1000 octets", "", "", reponse(200, jpeg(900)), false, 1, std::nullopt},
        {"filet trop lent", "", "", Erreur{"délai dépassé"}, false, 1, std::nullopt},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(cheminFixtureJeu(pc(), librarycache));
        fs::remove_all(fs::path(cacheLocal()).parent_path());
        pc().http().definirReponse("127.0.0.1/steam/apps/730/" + cover, Erreur{"muet"});
        const auto avant = pc().http().requetes().size();
        if (!c.steam.empty()) poser(c.steam, jpeg());
        if (!c.cacheAvant.empty()) {
            fs::create_directories(fs::path(cacheLocal()).parent_path());
            std::ofstream(cacheLocal(), std::ios::binary) << c.cacheAvant;
        }
        if (c.serveur) servir(*c.serveur);
        CacheImages cache;
        const Image* image = chercher(cache);
        EXPECT_EQ(image != nullptr, c.image);
        if (image) {
            EXPECT_EQ(image->largeur(), tuile.largeur) << "gardée à la taille de la tuile";
            EXPECT_EQ(image->hauteur(), tuile.hauteur);
        }
        EXPECT_EQ(pc().http().requetes().size() - avant, c.requetes);
        EXPECT_EQ(lireFichier(cacheLocal()), c.cacheApres);
    }
    const auto requete = pc().http().requetes().back();
    EXPECT_FALSE(requete.securise);
    EXPECT_EQ(requete.hote, "127.0.0.1");
    EXPECT_EQ(requete.port, 8123);
    EXPECT_EQ(requete.chemin, "/steam/apps/730/" + cover);
    EXPECT_EQ(requete.delaiMs, 20'000U);
    EXPECT_EQ(requete.maxOctets, 8U * 1024 * 1024);
}

TEST_F(Jaquettes, UnSeulTelechargementParCle) {
    servir(reponse(200, jpeg()));
    pc().http().retenir(true);
    CacheImages cache;
    const Jeu cs2{"Counter-Strike 2", "C:\\cs2.exe", false, 0};
    ASSERT_TRUE(cache.image(cs2, cover, tuile).demarrer);
    std::thread travailleur([&] { cache.chercherEnAttente([] {}); });
    while (pc().http().requetes().empty()) std::this_thread::yield();
    for (int i = 0; i < 50; ++i) {
        const auto encore = cache.image(cs2, cover, tuile);
        EXPECT_FALSE(encore.image || encore.demarrer) << "pendant le téléchargement";
    }
    pc().http().retenir(false);
    travailleur.join();
    EXPECT_EQ(pc().http().requetes().size(), 1U);
    EXPECT_TRUE(cache.image(cs2, cover, tuile).image);
    fs::remove_all(fs::path(cacheLocal()).parent_path());
    servir(Erreur{"muet"});
    CacheImages echoue;
    EXPECT_FALSE(chercher(echoue));
    EXPECT_FALSE(echoue.image({"Counter-Strike 2", "C:\\cs2.exe", false, 0}, cover, tuile).demarrer)
        << "pas de nouvel essai dans la même session";
    EXPECT_EQ(pc().http().requetes().size(), 2U);
}

// Drawn at two sizes (the tile, the sheet's small cover), an image is looked for once, even
// when the cache folder cannot keep the download (a file stands in its way).
TEST_F(Jaquettes, UneRechercheParImageQuelleQueSoitLaTaille) {
    servir(reponse(200, jpeg()));
    const fs::path vellumtide = fs::path(cacheLocal()).parent_path().parent_path();
    fs::remove_all(vellumtide);
    std::ofstream{vellumtide};
    const Jeu cs2{"Counter-Strike 2", "C:\\cs2.exe", false, 0};
    const tailleVignette petite{130, 195};
    for (const bool ensemble : {true, false}) {
        SCOPED_TRACE(ensemble ? "demandées ensemble" : "la seconde plus tard");
        const auto avant = pc().http().requetes().size();
        CacheImages cache;
        EXPECT_TRUE(cache.image(cs2, cover, tuile).demarrer);
        if (ensemble) {
            EXPECT_FALSE(cache.image(cs2, cover, petite).demarrer);
        }
        cache.chercherEnAttente([] {});
        if (!ensemble) {
            EXPECT_TRUE(cache.image(cs2, cover, petite).demarrer);
        }
        cache.chercherEnAttente([] {});
        EXPECT_EQ(pc().http().requetes().size() - avant, 1u);
        EXPECT_TRUE(cache.image(cs2, cover, tuile).image);
        const Image* reduite = cache.image(cs2, cover, petite).image;
        ASSERT_TRUE(reduite);
        EXPECT_EQ(reduite->largeur(), petite.largeur);
    }
}

// The cache folder is the known folder's, whatever the environment says, and never one
// reached through a link: the download is shown but written nowhere.
TEST_F(Jaquettes, DossierDuCache) {
    servir(reponse(200, jpeg()));
    pc().systeme().definirVariable("LOCALAPPDATA", dossier() + "/ailleurs");
    CacheImages cache;
    EXPECT_TRUE(chercher(cache));
    EXPECT_TRUE(lireFichier(cacheLocal()));
    EXPECT_FALSE(fs::exists(dossier() + "/ailleurs"));

    const fs::path vellumtide = fs::path(cacheLocal()).parent_path().parent_path();
    fs::remove_all(vellumtide);
    fs::create_directories(dossier() + "/cible");
    std::error_code erreur;
    fs::create_directory_symlink(dossier() + "/cible", vellumtide, erreur);
    if (erreur) GTEST_SKIP() << "pas de lien symbolique ici";
    CacheImages lie;
    EXPECT_TRUE(chercher(lie)) << "montrée quand même";
    EXPECT_TRUE(fs::is_empty(dossier() + "/cible"));
}

TEST_F(Jaquettes, AdresseDuServeur) {
    struct cas {
        const char* adresse;
        bool admise;
    };
    for (const auto& c : std::vector<cas>{{"https://images.exemple", true},
                                          {"https://images.exemple:8443/base/", true},
                                          {"http://127.0.0.1:8123", true},
                                          {"http://127.45.6.7", true},
                                          {"http://images.exemple", false},
                                          {"http://127.images.exemple", false},
                                          {"http://128.0.0.1", false},
                                          {"http://localhost", false},
                                          {"ftp://127.0.0.1", false},
                                          {"https://", false},
                                          {"https://h:0", false},
                                          {"https://user@h", false}}) {
        SCOPED_TRACE(c.adresse);
        pc().systeme().definirVariable("VELLUMTIDE_IMAGES", c.adresse);
        EXPECT_EQ(requeteImage(730, cover).has_value(), c.admise);
    }
    pc().systeme().definirVariable("VELLUMTIDE_IMAGES", "https://images.exemple:8443/base/");
    const auto r = requeteImage(730, cover);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->securise);
    EXPECT_EQ(r->port, 8443);
    EXPECT_EQ(r->chemin, "/base/steam/apps/730/" + cover);
}

TEST_F(Jaquettes, NumeroDuJeu) {
    EXPECT_EQ(appidJeu({"Rocket League®", "C:\\r.exe", false, 0}), 252950U);
    EXPECT_EQ(appidJeu({"Rocket League ®", "C:\\r.exe", false, 0}), 252950U);
    EXPECT_EQ(appidJeu({"Inconnu", "C:\\r.exe", false, 0}), 0U);
    EXPECT_EQ(appidJeu({"Rust", "C:\\r.exe", false, 42}), 42U);
    CacheImages cache;
    EXPECT_FALSE(cache.image({"Inconnu", "C:\\r.exe", false, 0}, cover, tuile).demarrer);
    pc().registre().supprimerCle(Racine::HKCU, "Software\\Valve\\Steam");
    EXPECT_EQ(fichierImageSteam(730, cover), "");
}
