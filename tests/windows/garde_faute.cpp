// Under Wine a fault in a worker thread of a test started the debugger, which ended the run
// before its summary, with exit code 0 as often as not: the tests after it never ran and the
// run passed. Armed before the first test, a fault ends the run with the fault's code.
#include "plateforme/plantage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
void annoncerFauteDesTests() {
    std::fputs("faute matérielle : la suite de tests s'arrête ici\n", stderr);
}

class GardeFauteDesTests : public ::testing::Environment {
  public:
    void SetUp() override { armerSecoursFaute(annoncerFauteDesTests); }
};

::testing::Environment* const gardeFauteDesTests =
    ::testing::AddGlobalTestEnvironment(new GardeFauteDesTests);
}  // namespace

// Run only by the check of this guard, in a child run of this executable.
TEST(GardeFaute, DISABLED_FauteDansUnTravailleur) {
    std::thread([] {
        volatile int* rien = nullptr;
        std::printf("%d\n", *rien);
    }).detach();
    std::this_thread::sleep_for(std::chrono::seconds(10));
}
