#include "tools/tache_demarrage.h"

#include "chemin_natif.h"
#include "core/donnees.h"
#include "core/utf.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
class TacheDemarrage : public TestPC {
  protected:
    std::string tache() const { return dossier() + "/Windows/System32/Tasks/Vellumtide"; }

    // A program file at `relatif` under the test folder, made the running executable.
    std::string executable(const std::string& relatif) {
        const auto chemin = dossier() + "/" + relatif;
        std::filesystem::create_directories(cheminNatif(chemin).parent_path());
        std::ofstream(cheminNatif(chemin)) << "MZ";
        pc().systeme().definirCheminExecutable(chemin);
        return chemin;
    }
    int creations() const {
        int n = 0;
        for (const auto& appel : installe().processus().appels()) {
            if (appel.programme == "schtasks" && appel.arguments.at(0) == "/Create") ++n;
        }
        return n;
    }
    PCSimule& installe() const { return const_cast<TacheDemarrage*>(this)->pc(); }
    void planter(const std::string& xml) {
        ASSERT_FALSE(pc().fichiers().ecrireAtomique(tache(), enOctetsUtf16(xml)));
    }
};
}  // namespace

TEST_F(TacheDemarrage, CheminsRelusDuMagasin) {
    const struct {
        const char* cas;
        std::string relatif;
        // Started through a link at `lien` (under the test folder) named `demarre`, when not
        // empty; the task's command is then `attendu`.
        std::string lien = {};
        std::string demarre = {};
        std::string attendu = {};
    } cas[] = {
        {"espaces", "Mes Programmes/Vellum tide/Vellumtide.exe"},
        {"esperluette", "Jeux & Co/Vellumtide.exe"},
        // No file name holds "<" on Windows: the definition's escaping of it is read back
        // in the task store's contract.
        {"lettres accentuées", "Programmes é ü ß/Vellumtide.exe"},
        {"lien symbolique", "lecteurs/C/cible/Vellumtide.exe",
         "lecteurs/C/lien vers Vellumtide.exe", "C:\\lien vers Vellumtide.exe",
         "C:\\cible\\Vellumtide.exe"},
        // Wine's Downloads: its target has no drive path, which no task could run.
        {"lien hors des lecteurs", "Ailleurs/Vellumtide.exe", "lecteurs/C/Downloads/Vellumtide.exe",
         "C:\\Downloads\\Vellumtide.exe", "C:\\Downloads\\Vellumtide.exe"},
    };
    for (const auto& c : cas) {
#ifdef _WIN32
        // Wine makes no links of its own: the backend's test follows one planted in the prefix.
        if (!c.lien.empty()) continue;
#endif
        const auto cible = executable(c.relatif);
        if (!c.lien.empty()) {
            const auto lien = dossier() + "/" + c.lien;
            std::filesystem::create_directories(cheminNatif(lien).parent_path());
            std::filesystem::create_symlink(cheminNatif(cible), cheminNatif(lien));
            pc().systeme().definirCheminExecutable(c.demarre);
        }
        ASSERT_FALSE(ecrireTacheDemarrage(true)) << c.cas;
        const auto lue = tacheEnregistree();
        ASSERT_TRUE(lue) << c.cas;
        EXPECT_EQ(lue->commande, c.lien.empty() ? cible : c.attendu) << c.cas;
        EXPECT_EQ(lue->arguments, "--demarrage") << c.cas;
        EXPECT_TRUE(lue->declencheurSession) << c.cas;
        EXPECT_EQ(lue->utilisateurSession, "alex") << c.cas;
        EXPECT_EQ(lue->delai, "PT15S") << c.cas;
        EXPECT_EQ(lue->niveau, "HighestAvailable") << c.cas;
        EXPECT_FALSE(lue->refusSurBatterie) << c.cas;
        EXPECT_FALSE(lue->arretSurBatterie) << c.cas;
        EXPECT_EQ(lue->limiteExecution, "PT0S") << c.cas;
        EXPECT_EQ(lue->instances, "IgnoreNew") << c.cas;
    }
    // The definition went through a file of the system's temporary folder, which no program
    // of the user may change, and it is gone.
    for (const auto& appel : pc().processus().appels()) {
        if (appel.programme == "schtasks" && appel.arguments.at(0) == "/Create") {
            EXPECT_TRUE(appel.arguments.at(4).starts_with(dossier() + "/Windows\\Temp\\"))
                << appel.arguments.at(4);
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(cheminNatif(dossier() + "/Windows/Temp")));
}

TEST_F(TacheDemarrage, ReecriteSeulementQuandElleDiffere) {
    const auto exe = executable("Programmes/Vellumtide.exe");
    ASSERT_FALSE(ecrireTacheDemarrage(true));
    ASSERT_FALSE(ecrireTacheDemarrage(true));
    EXPECT_EQ(creations(), 1) << "une tâche à jour n'est pas réécrite";
    const auto bonne = definitionTache(exe, "alex");
    const auto remplacer = [&](const std::string& de, const std::string& par) {
        auto xml = bonne;
        xml.replace(xml.find(de), de.size(), par);
        return xml;
    };
    const struct {
        const char* cas;
        std::string xml;
    } differentes[] = {
        {"autre programme", definitionTache(dossier() + "/Ancien/Vellumtide.exe", "alex")},
        {"sans argument", remplacer("<Arguments>--demarrage</Arguments>", "")},
        {"sans délai", remplacer("<Delay>PT15S</Delay>", "")},
        {"niveau ordinaire", remplacer("HighestAvailable", "LeastPrivilege")},
        {"refus sur batterie",
         remplacer("<DisallowStartIfOnBatteries>false", "<DisallowStartIfOnBatteries>true")},
        {"arrêt sur batterie",
         remplacer("<StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>", "")},
        {"limite de 72 h", remplacer("<ExecutionTimeLimit>PT0S</ExecutionTimeLimit>", "")},
        {"instances parallèles", remplacer(">IgnoreNew<", ">Parallel<")},
        {"deuxième action",
         remplacer("</Actions>", "<Exec><Command>x.exe</Command></Exec></Actions>")},
        {"déclencheur désactivé",
         remplacer("<LogonTrigger><Enabled>true", "<LogonTrigger><Enabled>false")},
        {"illisible", "<Task>"},
    };
    int attendues = 1;
    for (const auto& d : differentes) {
        planter(d.xml);
        ASSERT_FALSE(ecrireTacheDemarrage(true)) << d.cas;
        EXPECT_EQ(creations(), ++attendues) << d.cas;
        EXPECT_TRUE(tacheConforme(*tacheEnregistree(), exe)) << d.cas;
    }
}

TEST_F(TacheDemarrage, SouhaitEtInterrupteur) {
    const auto exe = executable("Programmes/Vellumtide.exe");
    const std::string autre = definitionTache("C:\\Autre\\Vellumtide.exe", "alex");
    chargerDonneesIci();
    ASSERT_FALSE(verifierTacheDemarrage()) << "souhait absent";
    EXPECT_TRUE(tacheConforme(*tacheEnregistree(), exe));
    ASSERT_FALSE(memoriserDemarrage(false));
    planter(autre);
    ASSERT_FALSE(verifierTacheDemarrage());
    EXPECT_EQ(tacheEnregistree()->commande, "C:\\Autre\\Vellumtide.exe")
        << "souhait faux : rien n'est écrit";
    // Off removes only a task that starts this program.
    ASSERT_FALSE(ecrireTacheDemarrage(false));
    EXPECT_TRUE(pc().fichiers().existe(tache()));
    ASSERT_FALSE(memoriserDemarrage(true));
    ASSERT_FALSE(verifierTacheDemarrage());
    EXPECT_TRUE(tacheConforme(*tacheEnregistree(), exe)) << "souhait vrai";
    ASSERT_FALSE(ecrireTacheDemarrage(false));
    EXPECT_FALSE(pc().fichiers().existe(tache()));
    ASSERT_FALSE(supprimerTacheDemarrage()) << "rien à supprimer";
    ASSERT_FALSE(ecrireTacheDemarrage(true));
    EXPECT_TRUE(tacheConforme(*tacheEnregistree(), exe));
}

TEST_F(TacheDemarrage, RefusDeSchtasksRemonte) {
    executable("Vellumtide.exe");
    pc().processus().retirer("schtasks");
    EXPECT_TRUE(ecrireTacheDemarrage(true));
    // A tool that answers success and registers nothing is caught by the reading back.
    pc().processus().definir("schtasks", [](const AppelOutil&) { return ReponseOutil{"", 0}; });
    EXPECT_EQ(ecrireTacheDemarrage(true)->texte,
              "la tâche enregistrée ne correspond pas à celle demandée");
}

TEST(LectureTache, FormesDuMagasin) {
    const auto xml = definitionTache("C:\\a&b<c>\"d'\\é.exe", "dom\\alex");
    const struct {
        const char* cas;
        std::string octets;
    } formes[] = {
        {"UTF-16LE", enOctetsUtf16(xml)},
        {"UTF-8 avec marque", "\xEF\xBB\xBF" + xml},
        {"UTF-8", xml},
    };
    for (const auto& f : formes) {
        const auto lue = lireTache(f.octets);
        ASSERT_TRUE(lue) << f.cas;
        EXPECT_EQ(lue->commande, "C:\\a&b<c>\"d'\\é.exe") << f.cas;
        EXPECT_EQ(lue->utilisateurSession, "dom\\alex") << f.cas;
        EXPECT_TRUE(tacheConforme(*lue, "c:\\A&B<C>\"D'\\é.exe")) << f.cas;
    }
    const auto references = lireTache(
        "<?xml version=\"1.0\"?><!-- x --><t:Task xmlns:t=\"u\"><t:Actions><t:Exec a=\"/>\">"
        "<t:Command>&#67;:&#x5C;<![CDATA[<b>]]></t:Command></t:Exec></t:Actions></t:Task>");
    ASSERT_TRUE(references);
    EXPECT_EQ(references->commande, "C:\\<b>");
    const char* refusees[] = {
        "",
        "<Task>",
        "<Task></Tache>",
        "<Task>&bof;</Task>",
        "<Task>&#0;</Task>",
        "<Task>&#xD800;</Task>",
        "<Task/><Task/>",
        "texte<Task/>",
        "<Autre/>",
        "<!DOCTYPE Task [<!ENTITY e \"x\">]><Task>&e;</Task>",
    };
    for (const auto* r : refusees) EXPECT_FALSE(lireTache(r)) << r;
    std::string profond;
    for (int i = 0; i < 40; ++i) profond += "<Task>";
    EXPECT_FALSE(lireTache(profond));
}
