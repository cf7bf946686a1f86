#pragma once
// What the home page says about the PC: processor, graphics card, memory, Windows.
#include <cstdint>
#include <string>

struct InfosPC {
    std::string CPU;
    int Threads = 0;
    std::string GPU;
    std::uint64_t RAMTotal = 0;
    std::string Windows;
};

// Reads the registry; workers only.
InfosPC lireInfosPC();
// The main display adapter's name: a gaming card before an integrated one.
std::string carteGraphique();

// The record the pages show, filled by the first load. Interface thread only.
extern InfosPC infosPC;
