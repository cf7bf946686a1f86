/*
 * Finds which known PowerShell script a text is and returns its identifier. The table is compiled
 * on the first call, then tried from top to bottom for each script until an entry accepts it, so
 * the order of the entries is part of the result.
 */
#include "scripts_powershell.h"

#include "core/motif.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {
struct Reconnaisseur {
    std::string_view id;
    // A regular expression searched in the script, or the script's whole text.
    std::string_view motif;
    // Needed for a script containing * and |, which a regular expression would read as operators.
    bool exact = false;
};

// First match wins: the more specific scripts come first.
constexpr Reconnaisseur reconnaisseurs[] = {
    {"processus-gourmands", R"(Get-Process\s*\|\s*Sort-Object\s+WS\s+-Descending)"},
    {"memoire-securite-disque", R"(Win32_DeviceGuard)"},
    {"memoire-xmp",
     R"(Win32_PhysicalMemory.*\$\(\$r\.ConfiguredClockSpeed\);\$\(\$r\.SMBIOSMemoryType\);\$\(\$r\.PartNumber\))"},
    {"disques", R"(^\s*Get-PhysicalDisk\s*\|\s*ForEach-Object)"},
    {"pilotes-graphiques", R"(Get-CimInstance\s+Win32_VideoController)"},
    {"plantages-applications",
     R"(Get-WinEvent\s+-FilterHashtable\s+@\{LogName='Application';\s*Id=1000)"},
    {"frequence-processeur",
     R"(Win32_PerfFormattedData_Counters_ProcessorInformation.*PercentProcessorPerformance)"},
    {"cartes-reseau", R"(Get-NetAdapter\s+-Physical)"},
    {"widgets-retrait",
     "Get-AppxPackage -AllUsers *WebExperience* | Remove-AppxPackage -AllUsers -ErrorAction Stop",
     true},
    {"point-restauration-creation", R"(Checkpoint-Computer\s+-Description\s+'Vellumtide')"},
    {"points-restauration", R"(Get-ComputerRestorePoint)"},
    {"point-restauration-retour", R"(Restore-Computer\s+-RestorePoint\s+\d+)"},
    {"applications-store", R"(Get-AppxPackage\s*\|\s*Where-Object.*ConvertTo-Json)"},
    {"application-store-retrait",
     R"(^\s*Remove-AppxPackage\s+-Package\s+\$env:VELLUMTIDE_PAQUET\b)"},
    {"raccourcis", R"(WScript\.Shell.*CreateShortcut)"},
};

// An empty motif means that the script is compared with exact; otherwise exact is left empty and
// unused.
struct Compile {
    std::string id;
    std::string exact;
    std::optional<Motif> motif;
};

const std::vector<Compile>& compiles() {
    // A local static is built once, even if several threads arrive together, and keeps the order
    // of the table.
    static const std::vector<Compile> liste = [] {
        std::vector<Compile> l;
        for (const auto& r : reconnaisseurs) {
            if (r.exact) {
                l.push_back({std::string(r.id), std::string(r.motif), std::nullopt});
            } else {
                l.push_back({std::string(r.id), {}, Motif(r.motif)});
            }
        }
        return l;
    }();
    return liste;
}
}  // namespace

std::optional<std::string> reconnaitreScript(const std::string& script) {
    for (const auto& r : compiles()) {
        // A search that yields no value counts as a refusal, and the next entry is tried. The
        // exact comparison covers the whole text: one extra line break is enough to fail it.
        const bool accepte = r.motif ? r.motif->trouve(script).value_or(false) : script == r.exact;
        if (accepte) return r.id;
    }
    return std::nullopt;
}
