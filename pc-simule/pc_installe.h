#pragma once
// A fresh simulated PC in a temporary folder of its own, installed as the program's services
// for as long as it lives; the folder goes with it. The unit tests and the fuzz targets start
// from it.
#include "pc_simule.h"

#include <filesystem>
#include <memory>
#include <string>

class PCInstalle {
  public:
    PCInstalle();
    ~PCInstalle();
    PCInstalle(const PCInstalle&) = delete;
    PCInstalle& operator=(const PCInstalle&) = delete;

    PCSimule& pc() { return *pc_; }
    // The PC's own folder, with '/' separators.
    std::string dossier() const { return dossier_.generic_string(); }

  private:
    std::filesystem::path dossier_;
    std::unique_ptr<PCSimule> pc_;
};
