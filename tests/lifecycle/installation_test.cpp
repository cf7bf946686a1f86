/*
 * Checks how a program started from a download copies itself to its install folder, starts that
 * copy and records shortcuts and an uninstall entry. The fixture writes program bytes on the
 * simulated PC, declares that path as the running executable and lets installerSiBesoin() decide:
 * true once the installed copy has been started, false when this process must go on as the
 * program. The simulated PC records started processes instead of running them; visible records are
 * the program, hidden ones the deletions of the downloaded file. These records pile up during a
 * test, so checks look at the last one or at the growth in their number.
 */
#include "lifecycle/installation.h"
#include "core/chemin_windows.h"
#include "core/globales.h"
#include "core/texte.h"
#include "lifecycle/entree_desinstallation.h"
#include "lifecycle/suppression_differee.h"
#include "settings/registre.h"
#include "test_pc.h"

#include <filesystem>
#include <fstream>

namespace {
// The number after the marker is what an installed file is compared by. It has to agree with the
// build 60 that SetUp() gives the running program.
const std::string octetsProgramme = "MZ programme VELLUMTIDE-BUILD=0060; fin";

class Installation : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        globales.build = 60;
        // A recognisable argument, so that the first test can see it handed on to the installed
        // copy.
        pc().systeme().definirArguments({"--demarrage"});
    }
    std::string profil() const { return dossier() + "/Utilisateur"; }
    // The running program is a file at `chemin` (made with its folder).
    void lancerDepuis(const std::string& chemin, const std::string& octets = octetsProgramme) {
        ecrire(chemin, octets);
        pc().systeme().definirCheminExecutable(chemin);
    }
    void ecrire(const std::string& chemin, const std::string& octets) {
        // local() turns a path of the simulated PC into one the host can open. The standard
        // library needs the host's form, while the simulated services are given the PC's.
        const auto ici = std::filesystem::path(pc().fichiers().local(chemin));
        std::filesystem::create_directories(ici.parent_path());
        std::ofstream(ici, std::ios::binary) << octets;
    }
    std::string lire(const std::string& chemin) {
        const auto octets = pc().fichiers().lire(chemin);
        // A missing file becomes a readable text, so a comparison fails with "(absent)" in its
        // message instead of dereferencing an empty result.
        return octets ? *octets : "(absent)";
    }
    std::vector<DemarrageSimule> demarrages(bool caches) {
        std::vector<DemarrageSimule> trouves;
        for (const auto& d : pc().installation().demarrages()) {
            if (d.cache == caches) trouves.push_back(d);
        }
        return trouves;
    }
    // The paths the hidden deletions were given.
    std::vector<std::string> supprimes() {
        std::vector<std::string> chemins;
        for (const auto& d : demarrages(true)) {
            // The path to delete is the value of an environment variable, so the values are
            // collected and the variable names ignored.
            for (const auto& [nom, valeur] : d.variables) chemins.push_back(valeur);
        }
        return chemins;
    }
};

TEST_F(Installation, UnTelechargementSInstalleEtDemarreLaCopieAvecLesMemesArguments) {
    const std::string telechargements = dossier() + "/D/Telechargements";
    // A Statut converts to true when it holds an error, hence ASSERT_FALSE for a write that must
    // succeed. This value moves the downloads folder to another place, which the fourth case below
    // depends on.
    ASSERT_FALSE(regWrite("HKCU",
                          "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                          "{374DE290-123F-4565-9164-39C4925E467B}", 1, sz(telechargements)));
    // A file lying directly in a downloads or desktop folder is deleted after the installation,
    // and so is one with the downloader's name wherever it is. A plain name in another folder
    // stays, and a subfolder of the downloads does not count as the downloads.
    const struct {
        std::string source;
        bool supprimee;
    } cas[] = {
        {profil() + "/Downloads/Vellumtide.exe", true},
        {profil() + "/Desktop/Vellumtide.exe", true},
        {profil() + "/OneDrive/Bureau/Vellumtide.exe", true},
        {telechargements + "/Vellumtide.exe", true},
        {dossier() + "/Jeux/Download Vellumtide (1).exe", true},
        {dossier() + "/Jeux/Vellumtide.exe", false},
        {profil() + "/Downloads/Sous-dossier/Vellumtide.exe", false},
        {profil() + "/Downloads/Download Vellumtide 100% & plus.exe", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        const auto avant = pc().installation().demarrages().size();
        lancerDepuis(c.source);
        ASSERT_TRUE(installerSiBesoin());
        const std::string cible = cheminInstalle();
        EXPECT_EQ(lire(cible), octetsProgramme);
        EXPECT_TRUE(pc().installation().dossierProtege(dossierInstallation()));
        const auto detaches = demarrages(false);
        ASSERT_FALSE(detaches.empty());
        EXPECT_EQ(detaches.back().programme, cible);
        EXPECT_EQ(detaches.back().arguments, std::vector<std::string>{"--demarrage"});
        EXPECT_EQ(detaches.back().dossierTravail, dossierInstallation());
        const auto chemins = supprimes();
        // Two new records mean the installed copy plus a deletion; a single one means the copy
        // alone. Comparing with the count taken before the installation keeps the earlier cases
        // out.
        const bool demandee = pc().installation().demarrages().size() - avant == 2;
        EXPECT_EQ(demandee, c.supprimee);
        if (demandee) {
            EXPECT_EQ(chemins.back(), c.source);
        }
        for (const auto& lien : cheminsRaccourcis()) {
            const auto raccourci = pc().installation().lireRaccourci(lien);
            ASSERT_TRUE(raccourci) << lien;
            EXPECT_EQ(*raccourci,
                      (Raccourci{cible, dossierInstallation(), cible, 0, "Vellumtide"}));
        }
        const struct {
            const char* nom;
            std::string texte;
        } textes[] = {
            {"DisplayName", "Vellumtide"},
            {"DisplayIcon", cible + ",0"},
            {"DisplayVersion", "60"},
            {"InstallLocation", dossierInstallation()},
            {"UninstallString", "\"" + cible + "\" --desinstaller"},
        };
        for (const auto& t : textes)
            EXPECT_EQ(regTexte("HKCU", cleDesinstallation, t.nom), t.texte);
        // Settings › Apps reads the size in KiB, rounded up.
        const auto kio = static_cast<std::uint32_t>((octetsProgramme.size() + 1023) / 1024);
        // The program is 39 bytes long, so (39 + 1023) / 1024 gives 1; dividing without the 1023
        // would give 0.
        EXPECT_EQ(regEntier("HKCU", cleDesinstallation, "EstimatedSize"), kio);
        EXPECT_EQ(regEntier("HKCU", cleDesinstallation, "NoModify"), 1u);
        EXPECT_EQ(regEntier("HKCU", cleDesinstallation, "NoRepair"), 1u);
    }
    EXPECT_EQ(cheminsRaccourcis().size(), 2u);
}

// The path reaches cmd only through its environment: "%" would be expanded and "&" would
// end the command if they were spliced into its line.
TEST_F(Installation, LaSuppressionDiffereeNeMetPasLeCheminDansLaLigne) {
    const std::string systeme = dossier() + "/Windows/System32";
    for (const std::string nom : {"Vellumtide.exe", "Download Vellumtide %PATH% & x.exe",
                                  "Download Vellumtide \"^|<>.exe"}) {
        const std::string chemin = profil() + "/Downloads/" + nom;
        supprimerApres(chemin);
        const auto d = pc().installation().demarrages().back();
        EXPECT_EQ(d.programme, joindre(systeme, "cmd.exe"));
        // The expected line is built without the path, so equality for each of these names shows
        // that none of them can change what cmd parses.
        EXPECT_EQ(d.ligneDeCommande, ligneSuppression(systeme, 1, false));
        ASSERT_EQ(d.variables.size(), 1u);
        EXPECT_EQ(d.variables[0].second, chemin);
    }
    // Four pings to the local machine take about three seconds, which gives the process time to
    // end before del runs. cmd /c strips the outermost pair of quotes, so the doubled ones keep
    // both inner paths quoted, and /d skips the AutoRun commands of the registry.
    EXPECT_EQ(ligneSuppression("C:\\Windows\\System32", 1, false),
              "\"C:\\Windows\\System32\\cmd.exe\" /d /c \"\"C:\\Windows\\System32\\PING.EXE\" "
              "-n 4 127.0.0.1 >nul & del /f /q \"%VELLUMTIDE_SUPPRIMER_0%\"\"");
    // Where a short name exists it is the one given: it holds no "%".
    const std::string long_ = profil() + "/Downloads/Download Vellumtide 100%.exe";
    pc().installation().definirCourt(long_, profil() + "/Downloads/DOWNLO~1.EXE");
    supprimerApres(long_);
    EXPECT_EQ(supprimes().back(), profil() + "/Downloads/DOWNLO~1.EXE");
}

// A short name, another case or a link to the installed file is the installed copy itself:
// copying it over itself would start it again and again.
TEST_F(Installation, LaCopieInstalleeSeReconnaitAParSonIdentite) {
    lancerDepuis(profil() + "/Downloads/Vellumtide.exe");
    ASSERT_TRUE(installerSiBesoin());
    const std::string cible = cheminInstalle();
    // The lower-case path names the same file, but a plain string comparison would take it for
    // another one.
    std::vector<std::string> sources{cible, minuscules(cible)};
#ifndef _WIN32
    // MinGW's library cannot make links under Wine.
    const std::string lien = dossier() + "/Ailleurs/Vellumtide.exe";
    std::filesystem::create_directories(dossier() + "/Ailleurs");
    std::filesystem::create_symlink(pc().fichiers().local(cible), lien);
    sources.push_back(lien);
#endif
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        const auto avant = pc().installation().demarrages().size();
        // The folder is opened and the entry's name deleted before each start, so the checks at
        // the end of the loop prove a repair and not a leftover of the first installation.
        pc().installation().ouvrirAuxUtilisateurs(dossierInstallation());
        ASSERT_FALSE(regDelete("HKCU", cleDesinstallation, "DisplayName"));
        pc().systeme().definirCheminExecutable(source);
        EXPECT_FALSE(installerSiBesoin());
        // Neither a second copy of the program nor a deletion may have been recorded.
        EXPECT_EQ(pc().installation().demarrages().size(), avant);
        // Each installed start takes the folder back and writes the entry again.
        EXPECT_TRUE(pc().installation().dossierProtege(dossierInstallation()));
        EXPECT_EQ(regTexte("HKCU", cleDesinstallation, "DisplayName"), "Vellumtide");
    }
}

TEST_F(Installation, UnBuildPlusRecentInstalleResteEnPlace) {
    // The running build is 60. Only 61 is kept; an equal number is replaced, as the second case
    // shows with different bytes, and a file without a marker counts as older.
    const struct {
        std::string installe;
        bool remplace;
    } cas[] = {
        {"MZ VELLUMTIDE-BUILD=0061;", false},
        {"MZ VELLUMTIDE-BUILD=0060; ancien", true},
        {"MZ VELLUMTIDE-BUILD=0059;", true},
        {"MZ sans marqueur", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.installe);
        ecrire(cheminInstalle(), c.installe);
        lancerDepuis(dossier() + "/Jeux/Vellumtide.exe");
        ASSERT_TRUE(installerSiBesoin());
        EXPECT_EQ(lire(cheminInstalle()), c.remplace ? octetsProgramme : c.installe);
        // The installed file is started in each case, even when it is the newer build that was
        // left alone.
        EXPECT_EQ(demarrages(false).back().programme, cheminInstalle());
    }
}

TEST_F(Installation, UneCopieInstalleeQuiTourneEstMiseDeCote) {
    ecrire(cheminInstalle(), "MZ VELLUMTIDE-BUILD=0059; qui tourne");
    ecrire(cheminInstalle() + ".old", "plus ancien encore");
    // Marks the file as running, so the copy has to go through moving it to ".old". The older
    // ".old" written above must give way to it.
    pc().fichiers().executer(cheminInstalle());
    lancerDepuis(dossier() + "/Jeux/Vellumtide.exe");
    ASSERT_TRUE(installerSiBesoin());
    EXPECT_EQ(lire(cheminInstalle()), octetsProgramme);
    EXPECT_EQ(lire(cheminInstalle() + ".old"), "MZ VELLUMTIDE-BUILD=0059; qui tourne");
}

// Nothing is started unless the copy reads back whole, and a refused start leaves this
// process to run as the program.
TEST_F(Installation, RienNEstDemarreSansUneCopieRelueIdentique) {
    lancerDepuis(dossier() + "/Jeux/Vellumtide.exe");
    // The installed build's reading, then the reading back of the copy and of the copy made
    // once the target moved aside.
    pc().fichiers().refuserLectures(cheminInstalle(), 3);
    EXPECT_FALSE(installerSiBesoin());
    // The three refused reads are meant to be used up by the first call, so the second one can get
    // as far as the start and be refused there.
    pc().installation().refuserDemarrages(true);
    EXPECT_FALSE(installerSiBesoin());
    EXPECT_TRUE(pc().installation().demarrages().empty());
    EXPECT_TRUE(supprimes().empty());
}

TEST_F(Installation, NomsEtDossiersDeTelechargement) {
    // Case is ignored and a suffix such as " (2)" is accepted, but the single space between the
    // two words must match exactly.
    const struct {
        std::string chemin;
        bool telechargeur;
    } noms[] = {
        {"C:\\x\\Download Vellumtide.exe", true},
        {"C:\\x\\DOWNLOAD VELLUMTIDE (2).exe", true},
        {"C:\\x\\Vellumtide.exe", false},
        {"C:\\x\\Download  Vellumtide.exe", false},
    };
    for (const auto& n : noms) EXPECT_EQ(estTelechargeur(n.chemin), n.telechargeur) << n.chemin;
    // The comparison folds case and slash direction and drops a final "\" or "\.\", but it does
    // not resolve "..": the last pair names one folder and still compares as different.
    const struct {
        std::string a, b;
        bool pareils;
    } chemins[] = {
        {"C:\\Users\\A\\Downloads", "c:/users/a/downloads/", true},
        {"C:\\Users\\A\\Downloads", "C:\\Users\\A\\Downloads\\.\\", true},
        {"C:\\Users\\A\\Downloads", "C:\\Users\\A\\Download", false},
        {"C:\\Users\\A\\x\\..\\Downloads", "C:\\Users\\A\\Downloads", false},
    };
    for (const auto& c : chemins) EXPECT_EQ(memeChemin(c.a, c.b), c.pareils) << c.a << " " << c.b;
    // With no profile folder to build on, a path that would otherwise match is not taken for a
    // download.
    pc().systeme().definirVariable("USERPROFILE", "");
    EXPECT_FALSE(dansDossierTelechargement(profil() + "/Downloads/Vellumtide.exe"));
}
}  // namespace
