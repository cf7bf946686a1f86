/*
 * Checks settings made of registry values, alone and in groups, by comparing a full export of the
 * registry before applying and after undoing. Applying first stores what was there, along with the
 * topmost key it had to create, then writes; undo checks that backup against the places the
 * setting owns, puts the values back and drops it. The tests rely on the backup outliving repeated
 * applies and failures, since it is the sole record of the starting state. Faults come from a hook
 * in the test registry or from a data folder that does not exist.
 */
#include "settings/reglage_registre.h"
#include "settings/reglage_groupe.h"

#include "settings/info_essai.h"
#include "test_pc.h"

namespace {
const std::string cle = "SOFTWARE\\Essai";

// Builds a setting whose value list comes from a function, as the class expects. The lieux
// argument names the places a generated list may touch, for tests where the list itself is empty.
std::shared_ptr<reglageRegistre> reglage(const std::string& id, std::vector<valeurReg> valeurs,
                                         std::vector<lieuReg> lieux = {}) {
    return std::make_shared<reglageRegistre>(
        infoEssai(id), [valeurs] { return valeurs; }, std::move(lieux));
}
}  // namespace

class ReglageRegistre : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        chargerDonneesIci();
    }
    // Text of the whole registry, so comparing two of them also catches a stray key or value
    // outside the one under test.
    std::string etat() { return pc().registre().exporter(); }
};

// Every starting state goes back byte for byte after apply, apply, undo.
TEST_F(ReglageRegistre, AllerRetourExact) {
    const struct {
        const char* nom;
        std::function<void()> preparer;
    } cas[] = {
        {"valeur absente",
         [&] {
             ASSERT_FALSE(regWrite("HKLM", cle, "Autre", 4, {1, 0, 0, 0}));
         }},
        {"clé absente", [] {}},
        {"clé parente seule",
         [&] {
             ASSERT_FALSE(regWrite("HKLM", "SOFTWARE", "Voisine", 4, {1, 0, 0, 0}));
         }},
        {"autre valeur",
         [&] {
             ASSERT_FALSE(regWrite("HKLM", cle, "V", 4, {9, 0, 0, 0}));
         }},
        {"autre type", [&] { ASSERT_FALSE(regWrite("HKLM", cle, "v", 1, sz("texte"))); }},
    };
    for (const auto& c : cas) {
        // Removes what the previous case left behind; "clé absente" prepares nothing and depends
        // on this.
        pc().registre().supprimerCle(Racine::HKLM, cle);
        c.preparer();
        const auto avant = etat();
        auto r =
            reglage("essai", {dw("HKLM", cle, "V", 1), valeurReg{"HKLM", cle, "S", 1, sz("x")}});
        EXPECT_FALSE(r->EstActif()) << c.nom;
        ASSERT_FALSE(r->Appliquer()) << c.nom;
        // The second apply finds the setting's own values in place. If it backed those up, undo
        // would restore them instead of the starting state.
        ASSERT_FALSE(r->Appliquer()) << c.nom;
        EXPECT_TRUE(r->EstActif()) << c.nom;
        ASSERT_FALSE(r->Annuler()) << c.nom;
        EXPECT_FALSE(aSauvegarde("essai")) << c.nom;
        EXPECT_EQ(etat(), avant) << c.nom;
        EXPECT_FALSE(regRead("HKLM", cle, "S")->Exists) << c.nom;
    }
}

TEST_F(ReglageRegistre, SauvegardeDUneValeurAbsente) {
    ASSERT_FALSE(reglage("essai", {dw("HKCU", cle, "V", 1)})->Appliquer());
    // HKCU had no SOFTWARE key here, so CleCreee is "SOFTWARE" rather than the full path: it names
    // the highest key that applying created, from which undo can remove the branch.
    EXPECT_EQ(
        lireSauvegardeJson("essai")->dump(),
        R"([{"Root":"HKCU","Path":"SOFTWARE\\Essai","Name":"V","Valeur":{"exists":false,"type":0,"data":null},"CleCreee":"SOFTWARE"}])");
}

TEST_F(ReglageRegistre, ListeVideEtAnnulationSansSauvegarde) {
    auto vide = reglage("vide", {});
    EXPECT_FALSE(vide->EstActif());
    // A setting with no values has nothing to do on this PC: it is refused before a backup is
    // made.
    EXPECT_EQ(vide->Appliquer()->texte, "non disponible sur ce PC");
    EXPECT_FALSE(aSauvegarde("vide"));
    const auto avant = etat();
    // Without a backup, undo succeeds and touches nothing.
    EXPECT_FALSE(reglage("rien", {dw("HKLM", cle, "V", 1)})->Annuler());
    EXPECT_EQ(etat(), avant);
}

TEST_F(ReglageRegistre, SauvegardeImpossibleNeChangeRien) {
    ASSERT_FALSE(regWrite("HKLM", cle, "A", 4, {1, 0, 0, 0}));
    // The data folder now points to a directory that does not exist, so the backup cannot be
    // written and the registry must stay as it is.
    pc().systeme().definirVariable("LOCALAPPDATA", dossier() + "/absent");
    const auto e = reglage("essai", {dw("HKLM", cle, "V", 1)})->Appliquer();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->texte.rfind("sauvegarde impossible : ", 0), 0u) << e->texte;
    EXPECT_FALSE(regRead("HKLM", cle, "V")->Exists);
    // A group whose parts are all in force still needs its mark, or its undo could not be.
    reglageGroupe groupe(infoEssai("groupe"), {reglage("a", {dw("HKLM", cle, "A", 1)})});
    const auto g = groupe.Appliquer();
    // A is already 1, so the part has nothing to back up and this failure comes from storing the
    // group's own mark.
    ASSERT_TRUE(g);
    EXPECT_EQ(g->texte.rfind("impossible d'écrire le fichier ", 0), 0u) << g->texte;
}

// A backup planted in the data file must not make undo write elsewhere in the registry.
TEST_F(ReglageRegistre, SauvegardePlanteeRefusee) {
    // The first entry is a value the setting does manage, the second is not. Mixing them shows
    // whether the check covers the whole list before the first write.
    const json plantee = json::array({sauvegardeReg{"HKLM", cle, "V", {true, 4, {0, 0, 0, 0}}, ""},
                                      sauvegardeReg{"HKLM",
                                                    "SYSTEM\\CurrentControlSet\\Services\\Autre",
                                                    "ImagePath",
                                                    {true, 2, sz("C:\\malveillant.exe")},
                                                    ""}});
    ASSERT_FALSE(sauvegarderJson("fixe", plantee));
    ASSERT_FALSE(sauvegarderJson("genere", plantee));
    const auto e = reglage("fixe", {dw("HKLM", cle, "V", 1)})->Annuler();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->texte, "ImagePath : emplacement non géré par ce réglage");
    EXPECT_TRUE(aSauvegarde("fixe"));
    EXPECT_FALSE(
        regRead("HKLM", "SYSTEM\\CurrentControlSet\\Services\\Autre", "ImagePath")->Exists);

    // The allowed first entry is not written either: the backup is refused as a whole.
    const auto avant = etat();
    // The value list is empty, so permission comes from the place alone. Its path and value name
    // are in lower case to show that case does not matter when matching.
    auto genere = reglage("genere", {}, {{"HKLM", "software\\essai", "", {"v"}}});
    EXPECT_TRUE(genere->Annuler());
    EXPECT_TRUE(aSauvegarde("genere"));
    EXPECT_EQ(etat(), avant);
    // A created key must lie on the value's own path.
    ASSERT_FALSE(sauvegarderJson(
        "cle", json::array({sauvegardeReg{"HKLM", cle, "V", {}, "SYSTEM\\CurrentControlSet"}})));
    EXPECT_EQ(reglage("cle", {dw("HKLM", cle, "V", 1)})->Annuler()->texte,
              "V : emplacement non géré par ce réglage");
    // Nor at or above the key a generated list found there.
    ASSERT_FALSE(
        sauvegarderJson("trouvee", json::array({sauvegardeReg{"HKLM", cle, "V", {}, cle}})));
    const auto trouvee =
        reglage("trouvee", {}, {{"HKLM", "software\\essai", "", {"v"}}})->Annuler();
    ASSERT_TRUE(trouvee);
    EXPECT_EQ(trouvee->texte, "V : emplacement non géré par ce réglage");
    EXPECT_TRUE(sousCle("SOFTWARE\\Essai\\Sous", "software\\essai"));
    // A shared beginning is not enough: "Essai2" starts with "Essai", but no backslash follows.
    EXPECT_FALSE(sousCle("SOFTWARE\\Essai2", "SOFTWARE\\Essai"));
}

TEST_F(ReglageRegistre, GroupeAvecUnePartieDejaActive) {
    ASSERT_FALSE(regWrite("HKLM", cle, "A", 4, {1, 0, 0, 0}));
    const auto avant = etat();
    reglageGroupe groupe(infoEssai("groupe"), {reglage("a", {dw("HKLM", cle, "A", 1)}),
                                               reglage("b", {dw("HKLM", cle, "B", 1)})});
    EXPECT_FALSE(groupe.EstActif());
    ASSERT_FALSE(groupe.Appliquer());
    EXPECT_TRUE(groupe.EstActif());
    // Part "a" was in force beforehand, so it gets no backup and undo leaves A at 1. Had it been
    // backed up or removed, the final comparison of states would differ.
    EXPECT_FALSE(aSauvegarde("a"));
    EXPECT_TRUE(aSauvegarde("b"));
    // The group stores just a mark; the old values sit in the backups of its parts.
    EXPECT_EQ(*lireSauvegardeJson("groupe"), json(true));
    ASSERT_FALSE(groupe.Annuler());
    EXPECT_EQ(etat(), avant);
    EXPECT_FALSE(aSauvegarde("groupe"));
    // An empty group is not active, although "no part is inactive" would be true of it.
    EXPECT_FALSE(reglageGroupe(InfoReglage{}, {}).EstActif());
}

// The k-th write fails, for every k: the error names the value, the backup stays, and once the
// fault is gone one undo puts the exact starting state back. Faults during undo keep it too.
TEST_F(ReglageRegistre, PanneALaKiemeEcriture) {
    // Three different starting points: A is absent, B exists with another type, and C is absent
    // under the other root, in a key that already holds a value.
    const std::vector<valeurReg> valeurs{dw("HKLM", cle, "A", 1), dw("HKLM", cle, "B", 2),
                                         valeurReg{"HKCU", cle, "C", 1, sz("x")}};
    ASSERT_FALSE(regWrite("HKLM", cle, "B", 1, sz("avant")));
    ASSERT_FALSE(regWrite("HKCU", cle, "Autre", 4, {0, 0, 0, 0}));
    const auto depart = etat();
    const auto panneAu = [&](int k) {
        // The counter n lives inside the stored function, so each call to panneAu starts again at
        // zero. With k = 2 the first write passes, the second fails and later ones pass.
        pc().registre().definirPanne(
            [k, n = 0](Racine, const std::string&, const std::string&) mutable -> Statut {
                return ++n == k ? echec("Accès refusé.") : Statut{};
            });
    };
    for (int k = 1; k <= static_cast<int>(valeurs.size()); ++k) {
        SCOPED_TRACE("écriture " + std::to_string(k));
        auto r = reglage("panne", valeurs);
        panneAu(k);
        const auto e = r->Appliquer();
        ASSERT_TRUE(e);
        // k counts from 1 and the list from 0, so k = 2 must name "B".
        EXPECT_EQ(e->texte, valeurs[static_cast<std::size_t>(k) - 1].Name + " : Accès refusé.");
        EXPECT_TRUE(aSauvegarde("panne"));
        pc().registre().definirPanne({});
        // This retry starts from a half-written state. It must keep the backup of the failed
        // attempt, or the last undo would return to that state and not to depart.
        ASSERT_FALSE(r->Appliquer());
        panneAu(k);
        // Undo has to meet the fault for k = 3 as well, though just B is written back: removing A
        // and C must therefore pass through the hook too.
        ASSERT_TRUE(r->Annuler());
        EXPECT_TRUE(aSauvegarde("panne")) << "a failed undo keeps the whole backup";
        pc().registre().definirPanne({});
        ASSERT_FALSE(r->Annuler());
        EXPECT_EQ(etat(), depart);
        EXPECT_FALSE(aSauvegarde("panne"));
    }
}
