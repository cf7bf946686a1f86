#pragma once
// Base of the host tests that run the program against the simulated PC: each test gets its
// own temporary folder and a fresh PC whose services are installed for the program.
#include "pc_simule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

class TestPC : public ::testing::Test {
  protected:
    void SetUp() override {
        dossier_ = std::filesystem::temp_directory_path() /
                   ("vellumtide-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dossier_);
        pc_ = std::make_unique<PCSimule>(dossier_.generic_string());
        installerPlateforme(pc_->plateforme());
    }

    void TearDown() override {
        // The program's bundle forwards to the PC: it goes first.
        installerPlateforme(Plateforme{});
        pc_.reset();
        std::error_code erreur;
        std::filesystem::remove_all(dossier_, erreur);
    }

    PCSimule& pc() { return *pc_; }
    // The test's own folder, with '/' separators.
    std::string dossier() const { return dossier_.generic_string(); }

  private:
    std::filesystem::path dossier_;
    std::unique_ptr<PCSimule> pc_;
};

// The same on the demo PC: a believable gaming PC, registry and tools.
class TestPCDemo : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        ASSERT_FALSE(pc().chargerFixture("demo-pc"));
    }
};
