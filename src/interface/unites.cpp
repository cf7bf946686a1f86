#include "interface/unites.h"

#include "interface/format.h"
#include "interface/langue.h"

namespace {
constexpr std::uint64_t kio = 1024;
constexpr std::uint64_t mio = kio * 1024;
constexpr std::uint64_t gio = mio * 1024;

void remplacerPremier(std::string& texte, std::string_view cherche, std::string_view remplace) {
    if (const auto position = texte.find(cherche); position != std::string::npos) {
        texte.replace(position, cherche.size(), remplace);
    }
}
}  // namespace

std::string taille(std::uint64_t octets) {
    std::string texte;
    if (octets < mio) {
        texte = formater(tr("%d Ko"), {octets / kio});
    } else if (octets >= gio) {
        texte = formater(tr("%.1f Go"), {static_cast<double>(octets) / gio});
    } else {
        texte = formater(tr("%.1f Mo"), {static_cast<double>(octets) / mio});
    }
    // The unit formats have no English entry: their units change here (the number before
    // the unit holds no letter).
    if (langueCourante() == "fr") {
        remplacerPremier(texte, ".", ",");
    } else {
        remplacerPremier(texte, "Ko", "KB");
        remplacerPremier(texte, "Mo", "MB");
        remplacerPremier(texte, "Go", "GB");
    }
    return texte;
}

std::string duree(std::chrono::nanoseconds d) {
    using namespace std::chrono;
    const auto heures = duration_cast<hours>(d).count();
    if (heures > 23) return formater(tr("%d j %d h"), {heures / 24, heures % 24});
    const auto minutes = duration_cast<std::chrono::minutes>(d).count() % 60;
    if (heures < 1) return formater(tr("%d min"), {minutes});
    return formater(tr("%d h %02d min"), {heures, minutes});
}
