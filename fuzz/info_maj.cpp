// The "/version" reply: any bytes decode or are refused without a crash, and what may be
// offered has its size, digest and build within bounds.
#include "lifecycle/info_maj.h"
#include "propriete.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    const auto info = lireInfoMaj(texte);
    if (!info || !majOfferte(*info, 60, cleMaj())) return 0;
    exiger(info->Build > 60, "un build plus récent");
    exiger(info->Taille >= 1 && info->Taille <= tailleMaxMaj, "une taille bornée");
    exiger(info->Sha.size() == 64 &&
               std::all_of(info->Sha.begin(), info->Sha.end(),
                           [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }),
           "une empreinte en minuscules");
    return 0;
}
