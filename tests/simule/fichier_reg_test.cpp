#include "fichier_reg.h"
#include "lire_fichier.h"
#include "pc_simule.h"
#include "registre_simule.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace {
const std::string entete = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\T]\n";

Octets utf16(std::u16string_view texte) {
    Octets octets;
    for (char16_t c : texte) {
        octets.push_back(static_cast<std::uint8_t>(c));
        octets.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return octets;
}

std::string lireFixture(const std::string& nom) {
    return lireFichier(dossierFixtures() + "/" + nom).value_or("");
}
}  // namespace

TEST(FichierReg, ValeursBienFormees) {
    const struct {
        std::string ligne;
        std::string nom;
        std::uint32_t type;
        Octets donnees;
    } cas[] = {
        {R"("Nom"="Valeur")", "Nom", 1, utf16(u"Valeur\0"sv)},
        {R"("A \"cité\""="C:\\Jeux\\")", "A \"cité\"", 1, utf16(u"C:\\Jeux\\\0"sv)},
        {R"("Vide"="")", "Vide", 1, {0, 0}},
        {R"("Deux"="a\nb")", "Deux", 1, utf16(u"a\nb\0"sv)},
        {R"(@="défaut")", "", 1, utf16(u"d\u00e9faut\0"sv)},
        {R"("N"=dword:0000002a)", "N", 4, {0x2a, 0, 0, 0}},
        {R"("N"=dword:FFFFFFFE)", "N", 4, {0xfe, 0xff, 0xff, 0xff}},
        {R"("N"=dword:1)", "N", 4, {1, 0, 0, 0}},
        {R"("B"=hex:01,ab,FF)", "B", 3, {0x01, 0xab, 0xff}},
        {R"("B"=hex:)", "B", 3, {}},
        {R"("B"=hex: 01 , 02)", "B", 3, {1, 2}},
        {R"("E"=hex(2):25,00,00,00)", "E", 2, {0x25, 0, 0, 0}},
        {R"("Q"=hex(b):01,00,00,00,00,00,00,00)", "Q", 11, {1, 0, 0, 0, 0, 0, 0, 0}},
        {R"("T"=hex(0):)", "T", 0, {}},
        {"\"M\"=hex(7):41,00,\\\n  00,00,\\\r\n  00,00", "M", 7, {0x41, 0, 0, 0, 0, 0}},
        {R"("Espaces" = dword:00000002)", "Espaces", 4, {2, 0, 0, 0}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        auto ops = lireTexteReg(entete + c.ligne + "\n");
        ASSERT_TRUE(ops.ok()) << ops.erreur().texte;
        ASSERT_EQ(ops->size(), 2u);
        const auto& op = ops->back();
        EXPECT_EQ(op.genre, OperationReg::Genre::ecrireValeur);
        EXPECT_EQ(op.racine, Racine::HKLM);
        EXPECT_EQ(op.chemin, "T");
        EXPECT_EQ(op.nom, c.nom);
        EXPECT_EQ(op.type, c.type);
        EXPECT_EQ(op.donnees, c.donnees);
    }
}

TEST(FichierReg, LignesMalFormeesDonnentLeurNumero) {
    const struct {
        std::string texte;
        std::string erreur;
    } cas[] = {
        {"[HKLM\\T]\n\"N\"=dword:1\n", "ligne 1 : en-tête « REGEDIT4 » attendu"},
        {"", "ligne 1 : en-tête « REGEDIT4 » attendu"},
        {"\n; commentaire\nREGEDIT5\n", "ligne 3 : en-tête « REGEDIT4 » attendu"},
        {entete + "\"N\"=dword:123456789\n", "ligne 4 : dword mal formé"},
        {entete + "\"N\"=dword:\n", "ligne 4 : dword mal formé"},
        {entete + "\"N\"=dword:xyz\n", "ligne 4 : dword mal formé"},
        {entete + "\"N\"=hex:1,2,zz\n", "ligne 4 : liste d'octets mal formée"},
        {entete + "\"N\"=hex:01,,02\n", "ligne 4 : liste d'octets mal formée"},
        {entete + "\"N\"=hex:01,\n", "ligne 4 : liste d'octets mal formée"},
        {entete + "\"N\"=hex:100\n", "ligne 4 : liste d'octets mal formée"},
        {entete + "\"N\"=hex(g):00\n", "ligne 4 : type hexadécimal mal formé"},
        {entete + "\"N\"=hex(2)00\n", "ligne 4 : type hexadécimal mal formé"},
        {entete + "\"N\"=\"sans fin\n", "ligne 4 : texte mal formé"},
        {entete + "\"N\"=\"a\"b\"\n", "ligne 4 : texte mal formé"},
        {entete + "\"N\"=\"a\\q\"\n", "ligne 4 : texte mal formé"},
        {entete + "\"N\"=dword:1 ; note\n", "ligne 4 : dword mal formé"},
        {entete + "\"N\"=quelquechose\n", "ligne 4 : donnée inconnue"},
        {entete + "\"N\n", "ligne 4 : nom de valeur mal formé"},
        {entete + "\"N\"\n", "ligne 4 : « = » attendu après le nom"},
        {entete + "N=1\n", "ligne 4 : ligne mal formée"},
        {entete + "[HKEY_CLASSES_ROOT\\X]\n", "ligne 4 : racine inconnue « HKEY_CLASSES_ROOT »"},
        {entete + "[]\n", "ligne 4 : racine inconnue «  »"},
        {"REGEDIT4\n\"N\"=dword:1\n", "ligne 2 : valeur hors d'une clé"},
        {entete + "[-HKLM\\T]\n\"N\"=dword:1\n", "ligne 5 : valeur hors d'une clé"},
        // A continued line is reported where it starts.
        {entete + "\"M\"=hex:01,\\\n  zz\n", "ligne 4 : liste d'octets mal formée"},
        {entete + "\n\n; x\n\"N\"=hex:01,\\\n02\n\"P\"=-x\n", "ligne 9 : donnée inconnue"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        auto ops = lireTexteReg(c.texte);
        ASSERT_FALSE(ops.ok());
        EXPECT_EQ(ops.erreur().texte, c.erreur);
    }
}

TEST(FichierReg, EnTetesFinsDeLigneEtCommentaires) {
    for (const std::string texte : {
             "REGEDIT4\r\n\r\n[HKCU\\T]\r\n\"N\"=dword:1\r\n",
             "\xEF\xBB\xBFWindows Registry Editor Version "
             "5.00\n[HKEY_CURRENT_USER\\T]\n\"N\"=dword:1",
             "; en tête\n\nREGEDIT4\n  ; commentaire\n[HKCU\\T]\n\n   \"N\"=dword:1   \n",
         }) {
        SCOPED_TRACE(texte);
        RegistreSimule reg;
        ASSERT_FALSE(reg.charger(texte));
        auto lu = reg.lire(Racine::HKCU, "T", "N");
        EXPECT_TRUE(lu->existe);
        EXPECT_EQ(lu->donnees, (Octets{1, 0, 0, 0}));
    }
}

TEST(FichierReg, SuppressionsDeClesEtDeValeurs) {
    RegistreSimule reg;
    ASSERT_FALSE(reg.charger(
        "REGEDIT4\n[HKLM\\A\\B\\C]\n\"x\"=dword:1\n[HKLM\\A\\D]\n\"y\"=dword:1\n\"z\"=dword:1\n"
        "[HKCU\\Vide]\n"));
    EXPECT_TRUE(reg.cleExiste(Racine::HKCU, "Vide"));
    ASSERT_FALSE(
        reg.charger("REGEDIT4\n[-HKEY_LOCAL_MACHINE\\a\\b]\n[HKLM\\A\\D]\n\"Y\"=-\n"
                    "\"absente\"=-\n[-HKLM\\Nulle\\Part]\n"));
    EXPECT_FALSE(reg.cleExiste(Racine::HKLM, "A\\B"));
    EXPECT_EQ(reg.nomsValeurs(Racine::HKLM, "A\\D"), std::vector<std::string>{"z"});
}

// A fixture with a typo must not leave a half-built PC behind.
TEST(FichierReg, RienNEstChargeQuandUneLigneEstFausse) {
    RegistreSimule reg;
    ASSERT_FALSE(reg.charger("REGEDIT4\n[HKLM\\T]\n\"avant\"=dword:1\n"));
    const auto avant = reg.exporter();
    auto statut =
        reg.charger("REGEDIT4\n[-HKLM\\T]\n[HKLM\\U]\n\"bon\"=dword:1\n\"faux\"=dword:\n");
    ASSERT_TRUE(statut);
    EXPECT_EQ(statut->texte, "ligne 5 : dword mal formé");
    EXPECT_EQ(reg.exporter(), avant);
}

TEST(FichierReg, ExportLisibleEtStable) {
    RegistreSimule reg;
    const Octets sansZero = utf16(u"abc");
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "Logiciel\\zeta", "", 1, utf16(u"défaut\0"sv)));
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "Logiciel\\Alpha", "Nombre", 4, {0x2a, 0, 0, 0}));
    ASSERT_FALSE(
        reg.ecrire(Racine::HKLM, "Logiciel\\Alpha", "chemin", 1, utf16(u"C:\\Jeux \"x\"\0"sv)));
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "Logiciel\\Alpha", "brut", 3, {0, 0xff}));
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "Logiciel\\Alpha", "Court", 4, {1, 2}));
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "Logiciel\\Alpha", "sans zéro", 1, sansZero));
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "Logiciel\\Alpha", "ligne", 1, utf16(u"a\nb\0"sv)));
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "Logiciel\\Alpha", "Q", 11, {1, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "Logiciel\\Alpha", "deux\nlignes", 4, {1, 0, 0, 0}));
    ASSERT_FALSE(reg.ecrire(Racine::HKCU, "X", "n", 4, {1, 0, 0, 0}));
    const auto exporte = reg.exporter(Racine::HKLM, "LOGICIEL");
    EXPECT_EQ(exporte,
              "REGEDIT4\n"
              "\n[HKEY_LOCAL_MACHINE\\Logiciel]\n"
              "\n[HKEY_LOCAL_MACHINE\\Logiciel\\Alpha]\n"
              "\"brut\"=hex:00,ff\n"
              "\"chemin\"=\"C:\\\\Jeux \\\"x\\\"\"\n"
              "\"Court\"=hex(4):01,02\n"
              "\"deux\\nlignes\"=dword:00000001\n"
              "\"ligne\"=hex(1):61,00,0a,00,62,00,00,00\n"
              "\"Nombre\"=dword:0000002a\n"
              "\"Q\"=hex(b):01,00,00,00,00,00,00,00\n"
              "\"sans zéro\"=hex(1):61,00,62,00,63,00\n"
              "\n[HKEY_LOCAL_MACHINE\\Logiciel\\zeta]\n"
              "@=\"défaut\"\n");
    RegistreSimule relu;
    ASSERT_FALSE(relu.charger(exporte));
    EXPECT_EQ(relu.exporter(Racine::HKLM, "Logiciel"), exporte);
    EXPECT_EQ(reg.exporter(Racine::HKCU, "Absente"), "REGEDIT4\n");
}

// What an end-to-end test compares: export, reload elsewhere, export again.
TEST(FichierReg, AllerRetourDuPCDeDemo) {
    RegistreSimule demo;
    ASSERT_FALSE(demo.charger(lireFixture("demo-pc.reg")));
    const auto texte = demo.exporter();
    RegistreSimule copie;
    ASSERT_FALSE(copie.charger(texte));
    EXPECT_EQ(copie.exporter(), texte);
    EXPECT_NE(texte.find("\n[HKEY_CURRENT_USER\\Software\\Microsoft\\GameBar]\n"
                         "\"AutoGameModeEnabled\"=dword:00000001\n"),
              std::string::npos);
}
