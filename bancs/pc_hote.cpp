#include "jeux_demo.h"
#include "pc_du_banc.h"
#include "pc_simule.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {
// The data file goes to a folder of this run's own: two runs side by side, or one a crash left
// behind, must not share the simulated PC's files. It is removed at exit.
std::string dossierDuBanc() {
    static const std::string dossier = [] {
        const auto d = std::filesystem::temp_directory_path() /
                       ("vellumtide-banc-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.generic_string();
    }();
    // Registered after the name exists, so it runs before the name is destroyed.
    static const bool efface =
        std::atexit([] { std::filesystem::remove_all(dossierDuBanc()); }) == 0;
    static_cast<void>(efface);
    return dossier;
}

PCSimule& pcDemo() {
    static const auto pc = [] {
        auto p = std::make_unique<PCSimule>(dossierDuBanc());
        if (auto e = p->chargerFixture("demo-pc")) throw std::runtime_error(e->texte);
        p->systeme().definirVariable("LOCALAPPDATA", dossierDuBanc());
        // The machine's own time: the benchmarks measure the real processor.
        p->systeme().definirHorlogeReelle(true);
        if (auto e = installerJeuxDemo(*p)) throw std::runtime_error(e->texte);
        // A tree made by scripts/arbre-recherche.sh becomes drive D:.
        if (const char* d = std::getenv("VELLUMTIDE_LECTEUR_D"); d && *d) {
            const auto lien = std::filesystem::path(cheminFixtureJeu(*p, "D"));
            std::filesystem::remove_all(lien);
            std::filesystem::create_directory_symlink(d, lien);
        }
        return p;
    }();
    return *pc;
}
}  // namespace

Plateforme plateformeDuBanc() { return pcDemo().plateforme(); }

bool preparerPireCas() {
    auto& pc = pcDemo();
    constexpr int manifestes = 10;
    constexpr int entrees = 31'000;
    const auto steamapps = cheminFixtureJeu(pc, "C/Program Files (x86)/Steam/steamapps");
    for (int m = 0; m < manifestes; ++m) {
        const std::string nom = "Pire" + std::to_string(m);
        std::ofstream(steamapps + "/appmanifest_" + std::to_string(900000 + m) + ".acf")
            << "\"AppState\"\n{\n\t\"appid\"\t\t\"" << 900000 + m << "\"\n\t\"name\"\t\t\"" << nom
            << "\"\n\t\"installdir\"\t\t\"" << nom << "\"\n}\n";
        const auto dossier = steamapps + "/common/" + nom;
        if (std::filesystem::exists(dossier)) continue;
        // Five levels of folders, the files in the deepest: every entry is walked.
        for (int i = 0; i < entrees; ++i) {
            const auto sous = dossier + "/a/b/c/d/" + std::to_string(i / 1000);
            if (i % 1000 == 0) std::filesystem::create_directories(sous);
            std::ofstream(sous + "/f" + std::to_string(i) + ".dat");
        }
    }
    return true;
}
