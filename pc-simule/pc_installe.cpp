#include "pc_installe.h"

#include <random>

PCInstalle::PCInstalle()
    : dossier_(std::filesystem::temp_directory_path() /
               ("vellumtide-test-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dossier_);
    pc_ = std::make_unique<PCSimule>(dossier());
    installerPlateforme(pc_->plateforme());
}

PCInstalle::~PCInstalle() {
    // The program's bundle forwards to the PC: it goes first.
    installerPlateforme(Plateforme{});
    pc_.reset();
    std::error_code erreur;
    std::filesystem::remove_all(dossier_, erreur);
}
