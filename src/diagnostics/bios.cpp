#include "diagnostics/bios.h"

#include "core/motif.h"
#include "core/texte.h"
#include "core/win32.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {
constexpr const char* scriptMemoire =
    "$r = Get-CimInstance Win32_PhysicalMemory | Select-Object -First 1; "
    "\"$($r.ConfiguredClockSpeed);$($r.SMBIOSMemoryType);$($r.PartNumber)\"";
constexpr long long toleranceMTs = 100;
constexpr long long ddr4 = 26;
constexpr long long ddr5 = 34;
constexpr long long bar1Reduite = 256;
constexpr std::uint32_t firmwareBIOS = 1;
constexpr std::uint32_t firmwareUEFI = 2;

// A whole number without sign; 0 for anything else, as a speed of 0 is unreadable anyway.
long long entier(std::string_view texte) {
    const auto t = rogner(texte);
    if (t.empty() || t.front() == '-') return 0;
    long long n = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
    return erreur == std::errc{} && fin == t.data() + t.size() ? n : 0;
}

// The rated speed a module's part number carries: "F5-6000J3038F16G" is 6000, a Kingston
// "KF436C16BB/8" 3600.
std::optional<long long> vitessePrevue(const std::string& reference) {
    static const Motif quatreChiffres(R"(\d{4})");
    static const Motif kingston(R"((?:KF|KHX)\d?(\d{2})C)", Motif::casseIgnoree);
    long long meilleure = 0;
    quatreChiffres.pourChaque(reference, [&](const Groupes& g) {
        const auto v = entier(g[0]);
        if (v >= 2400 && v <= 9000) meilleure = std::max(meilleure, v);
        return true;
    });
    if (meilleure > 0) return meilleure;
    const auto g = kingston.premiere(reference);
    if (g.size() < 2) return std::nullopt;
    const auto centaines = entier(g[1]);
    if (centaines < 24 || centaines > 90) return std::nullopt;
    return centaines * 100;
}

std::optional<long long> vitesseDeBase(long long type) {
    if (type == ddr4) return 2666;
    if (type == ddr5) return 4800;
    return std::nullopt;
}
}  // namespace

etatBIOS analyserXMP(const std::string& sortie) {
    const auto p = separer(rogner(sortie), ';');
    const auto configuree = p.size() < 3 ? 0 : entier(p[0]);
    if (configuree == 0) return {0, "Vitesse de la RAM illisible.", {}};
    if (const auto prevue = vitessePrevue(rogner(p[2]))) {
        if (configuree >= *prevue - toleranceMTs) {
            return {1, "Ta RAM tourne à %d MT/s, sa vitesse prévue.", {configuree}};
        }
        return {2, "Ta RAM tourne à %d MT/s au lieu de %d MT/s.", {configuree, *prevue}};
    }
    const auto base = vitesseDeBase(entier(p[1]));
    if (!base) return {0, "Ta RAM tourne à %d MT/s.", {configuree}};
    if (*base >= configuree) {
        return {2,
                "Ta RAM tourne à %d MT/s : vitesse de base, XMP / EXPO sûrement désactivé.",
                {configuree}};
    }
    return {1, "Ta RAM tourne à %d MT/s.", {configuree}};
}

etatBIOS analyserReBAR(const std::optional<std::string>& sortie) {
    const auto bar1 = sortie ? sortie->find("BAR1") : std::string::npos;
    if (bar1 == std::string::npos) return {0, "Vérifiable seulement avec une carte NVIDIA.", {}};
    static const Motif total(R"(Total\s*:\s*(\d+)\s*MiB)");
    const auto g = total.premiere(std::string_view(*sortie).substr(bar1));
    const auto mio = g.size() < 2 ? 0 : entier(g[1]);
    if (mio <= 0) return {0, "Information illisible.", {}};
    if (mio <= bar1Reduite) {
        return {2, "Désactivé : le processeur ne voit que 256 Mo de la mémoire de la carte.", {}};
    }
    return {1, "Activé : le processeur voit %d Mo de mémoire de la carte.", {mio}};
}

modeDemarrage analyserDemarrage(std::optional<std::uint32_t> typeFirmware,
                                const std::vector<std::uint8_t>& secureBoot) {
    if (typeFirmware == firmwareBIOS) {
        return {{2, "Ton PC démarre en mode BIOS ancien (CSM / Legacy).", {}}, false};
    }
    if (typeFirmware != firmwareUEFI) return {};
    const bool securise = secureBoot.size() >= 4 && secureBoot[0] == 1;
    return {{1,
             securise ? "Ton PC démarre en mode UEFI, Secure Boot activé."
                      : "Ton PC démarre en mode UEFI.",
             {}},
            true};
}

namespace {
// The analyses and the BIOS assistant wait on these tools: one that hangs must not hold them.
constexpr std::chrono::seconds delaiOutilBIOS{30};
}  // namespace

etatBIOS verifierXMP() { return analyserXMP(ps(scriptMemoire, delaiOutilBIOS)); }

etatBIOS verifierReBAR() {
    const auto r = lancer("nvidia-smi", {"-q", "-d", "MEMORY"}, delaiOutilBIOS);
    return analyserReBAR(r.erreur ? std::nullopt : std::optional(r.sortie));
}

modeDemarrage verifierDemarrage() {
    const auto valeur = regRead("HKLM", R"(SYSTEM\CurrentControlSet\Control\SecureBoot\State)",
                                "UEFISecureBootEnabled");
    return analyserDemarrage(plateforme().systeme->typeFirmware(),
                             valeur && valeur->Exists ? valeur->Data : Octets{});
}
