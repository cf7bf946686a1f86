#include "plateforme/plantage.h"

#include <gtest/gtest.h>

#include <csignal>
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

// Under Windows the backend's own test covers it, with a child process.
#ifndef _WIN32
namespace {
std::string marqueFaute;
void marquerFaute() { std::ofstream(marqueFaute) << "rendu"; }
}  // namespace

// A hardware fault runs the last act (the fans handed back), then the process ends as the
// fault would have.
TEST(SecoursFaute, UneFauteMaterielleRendLaMain) {
    marqueFaute = (std::filesystem::temp_directory_path() / "vellumtide-faute.txt").string();
    std::filesystem::remove(marqueFaute);
    EXPECT_EXIT(
        {
            armerSecoursFaute(marquerFaute);
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    std::ifstream f(marqueFaute);
    std::string lu;
    std::getline(f, lu);
    EXPECT_EQ(lu, "rendu");
    std::filesystem::remove(marqueFaute);
}
#endif
