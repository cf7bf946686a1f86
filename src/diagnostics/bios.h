#pragma once
// Firmware settings Windows cannot change, only check: the memory's rated-speed profile
// (XMP / EXPO), Resizable BAR, and the boot mode.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct etatBIOS {
    int etat = 0;  // 1 fine or on, 2 to change, 0 cannot be checked
    // A French format, translated where it is shown, filled with `nombres`.
    std::string detail;
    std::vector<long long> nombres;
    bool operator==(const etatBIOS&) const = default;
};

// The memory query's output: "configured speed;SMBIOS memory type;part number".
etatBIOS analyserXMP(const std::string& sortie);
// nvidia-smi's memory report, none when the tool did not run.
etatBIOS analyserReBAR(const std::optional<std::string>& sortie);

struct modeDemarrage {
    etatBIOS etat;
    bool uefi = false;
};
// The firmware type as Windows gives it (1 legacy BIOS, 2 UEFI), none when unreadable;
// `secureBoot` is the raw "UEFISecureBootEnabled" value, empty when absent.
modeDemarrage analyserDemarrage(std::optional<std::uint32_t> typeFirmware,
                                const std::vector<std::uint8_t>& secureBoot);

// Each runs a tool: workers only. They keep no state.
etatBIOS verifierXMP();
etatBIOS verifierReBAR();
modeDemarrage verifierDemarrage();
