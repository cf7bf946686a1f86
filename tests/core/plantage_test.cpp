#include "plateforme/plantage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

// The crash log writes the crash value, a newline, then the stack, and lets the process end.
TEST(JournalPlantage, UneExceptionNonRattrapeeEstEcrite) {
#ifdef _WIN32
    GTEST_SKIP() << "death tests re-run the executable, which Wine does not bear here";
#endif
    const auto chemin =
        (std::filesystem::temp_directory_path() / "vellumtide-plantage.txt").string();
    std::filesystem::remove(chemin);
    EXPECT_DEATH(
        {
            armerJournalPlantage(chemin);
            std::thread([] { throw std::runtime_error("boum"); }).join();
        },
        "");
    std::ifstream f(chemin);
    std::string premiere, seconde;
    std::getline(f, premiere);
    std::getline(f, seconde);
    EXPECT_EQ(premiere, "boum");
    EXPECT_FALSE(seconde.empty()) << "no stack";
    std::filesystem::remove(chemin);
}
