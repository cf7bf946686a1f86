#include "pc_du_banc.h"
#include "pc_simule.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {
// The data file goes to a folder of its own.
std::string dossierDuBanc() {
    const auto d = std::filesystem::temp_directory_path() / "vellumtide-banc";
    std::filesystem::create_directories(d);
    return d.generic_string();
}

PCSimule& pcDemo() {
    static const auto pc = [] {
        auto p = std::make_unique<PCSimule>(dossierDuBanc());
        if (auto e = p->chargerFixture("demo-pc")) throw std::runtime_error(e->texte);
        p->systeme().definirVariable("LOCALAPPDATA", dossierDuBanc());
        return p;
    }();
    return *pc;
}
}  // namespace

Plateforme plateformeDuBanc() { return pcDemo().plateforme(); }
