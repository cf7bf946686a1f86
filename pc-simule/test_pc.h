#pragma once
// Base of the host tests that run the program against the simulated PC: each test gets its
// own temporary folder, a fresh PC whose services are installed for the program, and the
// program's data as a first start finds it, so nothing one test leaves reaches the next.
#include "core/donnees.h"
#include "core/globales.h"
#include "games/partie.h"
#include "pc_installe.h"
#include "programme/avec_windows.h"
#include "programme/discord.h"
#include "programme/instance.h"
#include "programme/maj.h"
#include "settings/reglage_protege.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TestPC : public ::testing::Test {
  protected:
    void SetUp() override {
        installe_ = std::make_unique<PCInstalle>();
        chargerDonnees();
    }
    void TearDown() override {
        // A watch stopped during its detection still reads the PC.
        attendreFinParties();
        arreterDiscord();
        attendreVerificationTache();
        // So does the updater's watch started by a whole run.
        arreterMaj();
        libererInstance();
        installe_.reset();
        // A full close run by the test (the program's whole life, say) ends with it.
        programmeFerme = false;
        // A setting confirmed by one test is not by the next.
        oublierConfirmations();
        fileUI.rouvrir();
    }

    PCSimule& pc() { return installe_->pc(); }
    // The test's own folder, with '/' separators.
    std::string dossier() const { return installe_->dossier(); }
    // The data file lives in the test's folder and is read as at the program's start.
    void chargerDonneesIci() {
        pc().systeme().definirVariable("LOCALAPPDATA", dossier());
        chargerDonnees();
    }

  private:
    std::unique_ptr<PCInstalle> installe_;
};

// The same on the demo PC: a believable gaming PC, registry and tools.
class TestPCDemo : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        ASSERT_FALSE(pc().chargerFixture("demo-pc"));
    }
};
