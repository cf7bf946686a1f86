#include "core/donnees.h"

#include <gtest/gtest.h>

TEST(DonneesFormat, FichierVide) { EXPECT_EQ(encoderDonnees({}), "{\n  \"sauvegardes\": {}\n}"); }

TEST(DonneesFormat, OrdreDesClesEtOmissions) {
    Donnees d;
    d.Sauvegardes["zeta"] = true;
    d.Sauvegardes["Alpha"] = json::parse(R"([{"z":1,"a":2}])");
    d.Sauvegardes["alpha"] = 3;
    d.JeuxPerso = {{"Jeu", "C:\\Jeu.exe"}};
    d.Langue = "en";
    d.ModePartie = false;
    d.OCChoisi = sauvegardeOC{100, -50};
    d.Lancements = 3;
    EXPECT_EQ(encoderDonnees(d), R"({
  "sauvegardes": {
    "Alpha": [
      {
        "z": 1,
        "a": 2
      }
    ],
    "alpha": 3,
    "zeta": true
  },
  "jeux_perso": [
    {
      "nom": "Jeu",
      "chemin": "C:\\Jeu.exe"
    }
  ],
  "langue": "en",
  "mode_partie": false,
  "oc_choisi": {
    "Coeur": 100,
    "Memoire": -50
  },
  "lancements": 3
})");
}

TEST(DonneesFormat, ToutesLesClesDansLOrdre) {
    Donnees d;
    d.JeuxPerso = {{"a", "b"}};
    d.JeuxTrouves = {{"c", "d"}};
    d.Turbo = true;
    d.BenchRef = ResultatBench{"r", 1, 2, 3, 4, 1};
    d.BenchDernier = ResultatBench{"d", 1, 2, 3, 4, 2};
    d.Langue = "fr";
    d.Demarrage = true;
    d.ModePartie = true;
    d.FiltreCouleur = "f";
    d.OCChoisi = sauvegardeOC{};
    d.Lancements = 1;
    d.AccordOCAdmin = 1700000000;
    d.Ventilo = "fixe";
    d.VentiloFixe = 60;
    d.SessionOuverte = true;
    d.RepriseOCEnAttente = true;
    const auto j = json::parse(encoderDonnees(d));
    std::vector<std::string> cles;
    for (const auto& [cle, valeur] : j.items()) cles.push_back(cle);
    EXPECT_EQ(cles, (std::vector<std::string>{
                        "sauvegardes", "jeux_perso", "jeux_trouves", "turbo", "bench_reference",
                        "bench_dernier", "langue", "demarrage", "mode_partie", "filtre_couleur",
                        "oc_choisi", "lancements", "accord_oc_admin", "ventilo", "ventilo_fixe",
                        "session_ouverte", "reprise_oc_en_attente"}));
    const auto relu = decoderDonnees(encoderDonnees(d));
    EXPECT_TRUE(relu.propre);
    EXPECT_EQ(encoderDonnees(relu.donnees), encoderDonnees(d));
}

TEST(DonneesFormat, DecodageIndulgent) {
    const struct {
        const char* texte;
        bool propre;
        std::string reecrit;
    } cas[] = {
        {R"({"sauvegardes": null})", true, R"({"sauvegardes":{}})"},
        {R"({"sauvegardes": {}, "inconnue": 1})", true, R"({"sauvegardes":{}})"},
        {R"({"mode_partie": false})", true, R"({"sauvegardes":{},"mode_partie":false})"},
        {R"({"langue": 5, "lancements": 2})", false, R"({"sauvegardes":{},"lancements":2})"},
        {R"({"lancements": 2.5, "turbo": 1, "ventilo_fixe": 99999999999})", false,
         R"({"sauvegardes":{}})"},
        {R"({"sauvegardes": "x", "langue": "en"})", false, R"({"sauvegardes":{},"langue":"en"})"},
        {R"({"jeux_perso": [{"nom": 1, "chemin": "c"}, 7]})", false,
         R"({"sauvegardes":{},"jeux_perso":[{"nom":"","chemin":"c"}]})"},
        {R"({"oc_choisi": {"Coeur": 5}})", true,
         R"({"sauvegardes":{},"oc_choisi":{"Coeur":5,"Memoire":0}})"},
        {"{\"sauvegardes\": {\"a\": 1", false, R"({"sauvegardes":{}})"},
        {"[1, 2]", false, R"({"sauvegardes":{}})"},
        {"", false, R"({"sauvegardes":{}})"},
        {"null", true, R"({"sauvegardes":{}})"},
    };
    for (const auto& c : cas) {
        const auto d = decoderDonnees(c.texte);
        EXPECT_EQ(d.propre, c.propre) << c.texte;
        EXPECT_EQ(json::parse(encoderDonnees(d.donnees)).dump(), c.reecrit) << c.texte;
    }
}

TEST(DonneesFormat, TexteInvalideRemplaceSansPlanter) {
    Donnees d;
    d.Langue = "\xFF";
    EXPECT_EQ(json::parse(encoderDonnees(d))["langue"], "\xEF\xBF\xBD");
}

// Sixty-four levels, the root's included, hold any backup with room to spare; a file nesting
// deeper is damaged, however deep (a copy of 60,000 levels used to exhaust the stack).
TEST(DonneesFormat, ProfondeurLimitee) {
    const auto fichier = [](std::size_t niveaux) {
        const std::size_t dansLaSauvegarde = niveaux - 2;
        return "{\"sauvegardes\": {\"x\": " + std::string(dansLaSauvegarde, '[') +
               std::string(dansLaSauvegarde, ']') + "}, \"langue\": \"en\"}";
    };
    const auto limite = decoderDonnees(fichier(64));
    EXPECT_TRUE(limite.propre);
    EXPECT_EQ(limite.donnees.Langue, "en");
    EXPECT_TRUE(limite.donnees.Sauvegardes.contains("x"));
    for (std::size_t niveaux : {65, 10000, 60000}) {
        const auto d = decoderDonnees(fichier(niveaux));
        EXPECT_FALSE(d.propre) << niveaux;
        EXPECT_TRUE(d.donnees.Sauvegardes.empty()) << niveaux;
        EXPECT_TRUE(d.donnees.Langue.empty()) << niveaux;
    }
}
