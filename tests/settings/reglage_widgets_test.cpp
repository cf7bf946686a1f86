/*
 * Checks the widgets setting, which has two ways to work: it writes a policy value, or, when
 * Windows refuses that write, removes the package that provides the widgets. The backup records
 * which change was made and the old policy value, and undo follows it: it restores the value,
 * reinstalls the package through winget, or does both. The tests run against a simulated PC whose
 * registry, tools and installed packages can be altered or made to fail. They compare registry
 * exports, recorded tool calls and the stored backup, because the backup must exist before a
 * change and stay until undo has succeeded.
 */
#include "settings/reglage_widgets.h"

#include "core/texte.h"
#include "core/win32.h"
#include "test_pc.h"

#include <functional>

namespace {
const std::string cleWidgets = "SOFTWARE\\Policies\\Microsoft\\Dsh";
const std::string nomWidgets = "AllowNewsAndInterests";
const std::string paquet = "MicrosoftWindows.Client.WebExperience";
const std::string texteWinget =
    "réinstalle « Windows Web Experience Pack » depuis le Microsoft Store";

// Compared in full with the recorded call, so a change in the order or wording of the command must
// be made here too. "-ErrorAction Stop" turns an error in the removal into a failure of the
// command, which the caller can then see.
const std::vector<std::string> argumentsRetrait{
    "-NoProfile", "-ExecutionPolicy", "RemoteSigned", "-Command",
    prefixeUtf8 +
        "Get-AppxPackage -AllUsers *WebExperience* | Remove-AppxPackage -AllUsers -ErrorAction "
        "Stop"};
// The two accept options and --silent keep winget from stopping on a question.
const std::vector<std::string> argumentsWinget{"install",
                                               "--id",
                                               "9MSSGKG348SP",
                                               "-e",
                                               "--source",
                                               "msstore",
                                               "--accept-package-agreements",
                                               "--accept-source-agreements",
                                               "--silent"};

// The ID is also the name under which the backup is stored, which is why the tests look up
// "widgets".
InfoReglage info() {
    InfoReglage i;
    i.ID = "widgets";
    i.Nom = "Désactiver les widgets";
    return i;
}

// Stricter than sameValue: a missing terminator or extra bytes count as a difference, since undo
// must give back the exact bytes.
bool memeValeur(const RegValue& a, const RegValue& b) {
    return a.Exists == b.Exists && a.Type == b.Type && a.Data == b.Data;
}
}  // namespace

class Widgets : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        chargerDonneesIci();
    }

    // Windows refuses the policy key, as on editions where it is locked.
    void strategieVerrouillee() {
        // Refuses writes to this one key, whatever the case of its path, and lets others through.
        // It stays in force until definirPanne is called again.
        pc().registre().definirPanne(
            [](Racine, const std::string& chemin, const std::string&) -> Statut {
                return egalSansCasse(chemin, cleWidgets) ? echec("Accès refusé.") : Statut{};
            });
    }
    // A package with no entry in the simulated state counts as not installed.
    bool paquetPresent() { return pc().etatOutils()["outils"]["paquets"].value(paquet, false); }
    void modifierOutils(const std::function<void(json&)>& f) {
        pc().modifierEtatOutils([&](json& e) { f(e["outils"]); });
    }
    // Copies the recorded calls of one program in the order they were made. The record builds up
    // over the test, so a count covers every step so far.
    std::vector<AppelOutil> appels(const std::string& programme) {
        std::vector<AppelOutil> trouves;
        for (auto& a : pc().processus().appels()) {
            if (a.programme == programme) trouves.push_back(a);
        }
        return trouves;
    }

    reglageWidgets widgets{info()};
};

// Whatever the policy value held, undo puts it back exactly (type and bytes) or deletes it,
// with the keys applying created, and only those.
TEST_F(Widgets, StrategieEcriteEtRestaureeExactement) {
    // Stops right after the equals sign, so a case adds only the data: entete + "dword:00000001"
    // gives the complete entry.
    const std::string entete = "[HKEY_LOCAL_MACHINE\\" + cleWidgets + "]\n\"" + nomWidgets + "\"=";
    const struct {
        const char* cas;
        std::string reg;
        bool actifAvant;
    } cas[] = {
        {"absente", "", false},
        {"clé vide", "[HKEY_LOCAL_MACHINE\\" + cleWidgets + "]\n", false},
        {"clé des stratégies seule", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Microsoft]\n",
         false},
        {"nombre 1", entete + "dword:00000001\n", false},
        {"déjà à 0", entete + "dword:00000000\n", true},
        {"0 sur 8 octets", entete + "hex(b):00,00,00,00,00,00,00,00\n", false},
        {"texte \"0\"", entete + "\"0\"\n", false},
        {"nombre tronqué", entete + "hex(4):00,00\n", false},
    };
    // One starting state counts as already active: a four-byte number equal to 0. Eight zero
    // bytes, the text "0" and a number cut to two bytes do not, although a loose reading would
    // take them for zero.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Removes the whole policies branch, so that keys from the previous case cannot hide
        // whether undo deletes the ones that applying created.
        pc().registre().supprimerCle(Racine::HKLM, "SOFTWARE\\Policies");
        ASSERT_FALSE(pc().registre().charger("REGEDIT4\n\n" + c.reg));
        const auto avant = pc().registre().exporter();
        const auto valeurAvant = *regRead("HKLM", cleWidgets, nomWidgets);
        EXPECT_EQ(widgets.EstActif(), c.actifAvant);
        ASSERT_FALSE(widgets.Appliquer());
        ASSERT_FALSE(widgets.Appliquer());
        EXPECT_TRUE(widgets.EstActif());
        EXPECT_TRUE(memeValeur(*regRead("HKLM", cleWidgets, nomWidgets), {true, 4, {0, 0, 0, 0}}));
        sauvegardeWidgets sauvegarde;
        ASSERT_TRUE(lireSauvegarde("widgets", sauvegarde));
        // The policy write succeeded, so the backup must name that change alone; otherwise undo
        // would also try to reinstall the package.
        EXPECT_TRUE(sauvegarde.Strategie && !sauvegarde.Paquet);
        EXPECT_TRUE(memeValeur(sauvegarde.Valeur, valeurAvant));
        ASSERT_FALSE(widgets.Annuler());
        EXPECT_EQ(pc().registre().exporter(), avant);
        EXPECT_FALSE(aSauvegarde("widgets"));
    }
    // Checked once after the loop: none of the cases may have started a tool or touched the
    // package.
    EXPECT_TRUE(appels("powershell.exe").empty());
    EXPECT_TRUE(appels("winget").empty());
    EXPECT_TRUE(paquetPresent());
}

TEST_F(Widgets, DeuxiemeApplicationGardeLaPremiereSauvegarde) {
    ASSERT_FALSE(regWrite("HKLM", cleWidgets, nomWidgets, 4, {5, 0, 0, 0}));
    ASSERT_FALSE(widgets.Appliquer());
    // Someone else changes the value between two applies. The second apply writes 0 again but
    // keeps the first backup, so undo returns to 5 and not to 7.
    ASSERT_FALSE(regWrite("HKLM", cleWidgets, nomWidgets, 4, {7, 0, 0, 0}));
    EXPECT_FALSE(widgets.EstActif());
    ASSERT_FALSE(widgets.Appliquer());
    ASSERT_FALSE(widgets.Annuler());
    EXPECT_TRUE(memeValeur(*regRead("HKLM", cleWidgets, nomWidgets), {true, 4, {5, 0, 0, 0}}));
}

TEST_F(Widgets, AnnulationRefuseeGardeLaSauvegarde) {
    ASSERT_FALSE(widgets.Appliquer());
    // Set after applying, so the fault strikes undo alone. The error names the value, and the
    // backup must remain for the second attempt.
    pc().registre().definirPanne([](Racine, const std::string&, const std::string&) -> Statut {
        return echec("Accès refusé.");
    });
    const auto e = widgets.Annuler();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->texte, "AllowNewsAndInterests : Accès refusé.");
    EXPECT_TRUE(aSauvegarde("widgets"));
    pc().registre().definirPanne({});
    ASSERT_FALSE(widgets.Annuler());
    EXPECT_FALSE(regRead("HKLM", cleWidgets, nomWidgets)->Exists);
}

// The policy cannot be written: the package goes, and comes back from the store on undo.
TEST_F(Widgets, PaquetRetireQuandLaStrategieEstRefusee) {
    strategieVerrouillee();
    ASSERT_FALSE(widgets.Appliquer());
    const auto retraits = appels("powershell.exe");
    ASSERT_EQ(retraits.size(), 1u);
    EXPECT_EQ(retraits[0].arguments, argumentsRetrait);
    EXPECT_FALSE(paquetPresent());
    EXPECT_EQ(lireSauvegardeJson("widgets")->dump(),
              R"({"mode":"paquet","valeur":{"exists":false,"type":0,"data":null}})");
    // The refused policy write must leave no value behind; the package route is the only change
    // made.
    EXPECT_FALSE(regRead("HKLM", cleWidgets, nomWidgets)->Exists);
    EXPECT_TRUE(widgets.EstActif()) << "the backup alone says the package is gone";

    // The policy is still locked. Undo can succeed all the same, because this backup asks for the
    // package and not for a registry write.
    ASSERT_FALSE(widgets.Annuler());
    const auto installations = appels("winget");
    ASSERT_EQ(installations.size(), 1u);
    EXPECT_EQ(installations[0].arguments, argumentsWinget);
    EXPECT_TRUE(paquetPresent());
    EXPECT_FALSE(aSauvegarde("widgets"));
    EXPECT_FALSE(widgets.EstActif());
}

// winget refuses to install what is there: the user put the pack back, the undo is done.
TEST_F(Widgets, PaquetDejaRemisParLUtilisateur) {
    strategieVerrouillee();
    ASSERT_FALSE(widgets.Appliquer());
    modifierOutils([](json& o) { o["paquets"][paquet] = true; });
    ASSERT_FALSE(widgets.Annuler());
    // winget was called once and the package was already there, so undo counts as done and the
    // backup goes.
    EXPECT_EQ(appels("winget").size(), 1u);
    EXPECT_FALSE(aSauvegarde("widgets"));
}

TEST_F(Widgets, ReinstallationImpossibleGardeLaSauvegarde) {
    const struct {
        const char* cas;
        std::function<void()> casser;
    } cas[] = {
        {"Microsoft Store injoignable",
         [&] { modifierOutils([](json& o) { o["winget"]["msstore"] = false; }); }},
        {"winget absent", [&] { pc().processus().retirer("winget"); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        strategieVerrouillee();
        ASSERT_FALSE(widgets.Appliquer());
        c.casser();
        // With the package still missing, the message tells the user how to reinstall it by hand.
        // The backup stays, which also keeps the setting shown as active.
        const auto e = widgets.Annuler();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->texte, texteWinget);
        EXPECT_TRUE(aSauvegarde("widgets"));
        EXPECT_TRUE(widgets.EstActif());
        EXPECT_FALSE(paquetPresent());
        // The failed undo left a backup and no package. Both are reset by hand so that the next
        // case starts by removing the package again.
        supprimerSauvegarde("widgets");
        modifierOutils([](json& o) { o["paquets"][paquet] = true; });
    }
}

// The tool's words, trimmed, at most 160 bytes, never half a UTF-8 character.
TEST_F(Widgets, RetraitRefuseParWindows) {
    const std::string a159(159, 'a'), a158(158, 'a'), a157(157, 'a');
    // The limit counts bytes: 159 letters and a two-byte é make 161, so the é is dropped whole and
    // 159 remain, whereas 158 letters and é make exactly 160 and stay. The three-byte € and the
    // four-byte emoji follow the same rule. The bytes 82 82 after 159 letters belong to no
    // character, so the cut falls plainly at 160 and keeps the first of them.
    const struct {
        std::string sortie;
        std::string message;
    } cas[] = {
        {" \r\nRemove-AppxPackage : Échec du déploiement.\r\n ",
         "Remove-AppxPackage : Échec du déploiement."},
        {std::string(300, 'x'), std::string(160, 'x')},
        {"\r\n" + a159 + "é", a159},
        {a158 + "é", a158 + "é"},
        {a158 + "€", a158},
        {a157 + "€", a157 + "€"},
        {a157 + "😀", a157},
        {a159 + "\x82\x82", a159 + "\x82"},
        {"", ""},
    };
    strategieVerrouillee();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sortie);
        // Makes the simulated PowerShell answer the removal with this output and exit code 1,
        // which stands for a refusal by Windows.
        modifierOutils([&](json& o) {
            o["powershell"]["reponses"]["widgets-retrait"] = {{"sortie", c.sortie}, {"code", 1}};
        });
        const auto e = widgets.Appliquer();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->texte, "Windows bloque ce réglage. " + c.message);
        // The backup alone marks the package as gone, so one left after a refused removal would
        // show the setting as active while the package is still installed.
        EXPECT_FALSE(aSauvegarde("widgets"));
        EXPECT_FALSE(widgets.EstActif());
        EXPECT_TRUE(paquetPresent());
    }
}

// Another kind's backup (or a damaged one) under the ID is never acted on, nor dropped unsaid:
// undo and apply both report it and leave everything as it is.
TEST_F(Widgets, SauvegardeDUneAutreFormeSignalee) {
    // This is the list form that registry settings store, with Root, Path, Name and Valeur, and it
    // points to a key the widgets setting does not own.
    const json plantee =
        json::array({{{"Root", "HKLM"},
                      {"Path", "SYSTEM\\CurrentControlSet\\Services\\Spooler"},
                      {"Name", "ImagePath"},
                      {"Valeur", {{"exists", true}, {"type", 2}, {"data", "QwA6AFwAeAAAAA=="}}}}});
    const auto un = json::parse(R"({"exists": true, "type": 4, "data": "AQAAAA=="})");
    const auto absente = json::parse(R"({"exists": false, "type": 0, "data": null})");
    // After the list and the bare mark come an unknown mode, a missing value and fields of the
    // wrong JSON type. Others are well formed but contradictory: a created key outside the policy
    // path or below it, a value of type 7, or a package backup that holds an existing value or
    // says the package was not removed.
    const json formes[] = {
        plantee,
        true,
        {{"mode", "autre"}, {"valeur", {{"exists", false}}}},
        {{"mode", "registre"}},
        {{"mode", 3}, {"valeur", {{"exists", false}}}},
        {{"mode", "registre"}, {"valeur", {{"exists", "oui"}}}},
        {{"mode", "registre"}, {"valeur", un}, {"cleCreee", "SOFTWARE\\Autre"}},
        {{"mode", "registre"},
         {"valeur", un},
         {"cleCreee", "SOFTWARE\\Policies\\Microsoft\\Dsh\\Sous"}},
        {{"mode", "registre"}, {"valeur", un}, {"paquet", "oui"}},
        {{"mode", "registre"}, {"valeur", {{"exists", true}, {"type", 7}, {"data", "QQAAAAAA"}}}},
        {{"mode", "paquet"}, {"valeur", un}},
        {{"mode", "paquet"}, {"valeur", absente}, {"paquet", false}},
    };
    for (const auto& forme : formes) {
        SCOPED_TRACE(forme.dump());
        ASSERT_FALSE(sauvegarderJson("widgets", forme));
        // A backup that cannot be read does not count as active, unlike a valid package backup.
        EXPECT_FALSE(widgets.EstActif());
        const auto avant = pc().registre().exporter();
        // Both operations run on the same stored backup, undo first. Applying then meets it again
        // because undo has left it in place, and the comparison with forme proves that neither
        // rewrote it.
        for (auto operation : {&reglageWidgets::Annuler, &reglageWidgets::Appliquer}) {
            const auto e = (widgets.*operation)();
            ASSERT_TRUE(e);
            EXPECT_EQ(e->texte, "sauvegarde illisible dans Vellumtide.json : rien n'a été remis");
            EXPECT_EQ(lireSauvegardeJson("widgets"), forme);
            EXPECT_EQ(pc().registre().exporter(), avant);
        }
        supprimerSauvegarde("widgets");
    }
    EXPECT_TRUE(appels("winget").empty());
    EXPECT_TRUE(appels("powershell.exe").empty());
}

// Applying again may take the other route than the first time: undo puts back both changes,
// whichever came first, and the PC ends as it began.
TEST_F(Widgets, LesDeuxVoiesSontDefaites) {
    const struct {
        const char* cas;
        bool strategieRefuseeDAbord;
    } cas[] = {
        {"stratégie, puis paquet", false},
        {"paquet, puis stratégie", true},
    };
    // A starting value of 1 gives undo something to restore, so forgetting the policy half would
    // show in the export.
    ASSERT_FALSE(regWrite("HKLM", cleWidgets, nomWidgets, 4, {1, 0, 0, 0}));
    const auto avant = pc().registre().exporter();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        if (c.strategieRefuseeDAbord) strategieVerrouillee();
        ASSERT_FALSE(widgets.Appliquer());
        // Flips the lock between the two applies, so that they take different routes in either
        // order and leave both a written policy and a removed package.
        if (c.strategieRefuseeDAbord) {
            pc().registre().definirPanne({});
        } else {
            strategieVerrouillee();
        }
        ASSERT_FALSE(widgets.Appliquer());
        // Lifts the lock before undo, which must be able to write the old value 1 back.
        pc().registre().definirPanne({});
        EXPECT_FALSE(paquetPresent());
        EXPECT_TRUE(widgets.EstActif());

        ASSERT_FALSE(widgets.Annuler());
        EXPECT_TRUE(paquetPresent());
        EXPECT_EQ(pc().registre().exporter(), avant);
        EXPECT_FALSE(aSauvegarde("widgets"));
    }
}

// Nothing changes on the PC before its backup is stored: a refused write changes nothing.
TEST_F(Widgets, SauvegardeAvantLeChangement) {
    for (const bool verrouillee : {false, true}) {
        SCOPED_TRACE(verrouillee ? "paquet" : "stratégie");
        // Unlocked, the setting would write the policy; locked, it would remove the package. Both
        // routes have to store their backup first, so both are tried with a data folder that does
        // not exist.
        if (verrouillee) strategieVerrouillee();
        pc().systeme().definirVariable("LOCALAPPDATA", dossier() + "/absent");
        const auto avant = pc().registre().exporter();
        const auto e = widgets.Appliquer();
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->texte.starts_with("sauvegarde impossible : ")) << e->texte;
        EXPECT_EQ(pc().registre().exporter(), avant);
        EXPECT_TRUE(paquetPresent());
        // Clears the fault, so that the lock set for one pass cannot reach beyond it.
        pc().registre().definirPanne({});
        supprimerSauvegarde("widgets");
    }
}
