// The memory query's line and nvidia-smi's memory report: any bytes give a state from 0 to 2
// and a detail with exactly one number per placeholder.
#include "diagnostics/bios.h"
#include "propriete.h"

#include <cstdint>
#include <string>

namespace {
void verifier(const etatBIOS& e) {
    exiger(e.etat >= 0 && e.etat <= 2, "un état de 0 à 2");
    std::size_t places = 0;
    for (auto p = e.detail.find("%d"); p != std::string::npos; p = e.detail.find("%d", p + 2)) {
        ++places;
    }
    exiger(places == e.nombres.size(), "un nombre par emplacement");
    for (const auto n : e.nombres) exiger(n > 0, "des vitesses et tailles positives");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(octets), taille);
    verifier(analyserXMP(texte));
    verifier(analyserReBAR(texte));
    return 0;
}
