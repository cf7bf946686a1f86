#include "settings/reglage_protege.h"

#include <mutex>
#include <set>
#include <utility>

namespace {
// The reasons start with a lower-case letter, possibly accented: ASCII and Latin-1 letters
// are enough for French.
std::string majusculeInitiale(std::string texte) {
    if (texte.empty()) return texte;
    const auto premier = static_cast<unsigned char>(texte[0]);
    if (premier >= 'a' && premier <= 'z') {
        texte[0] = static_cast<char>(premier - 'a' + 'A');
    } else if (premier == 0xC3 && texte.size() > 1) {
        // U+00E0 to U+00FE, but for the division sign U+00F7, lie 0x20 above their capitals.
        const auto second = static_cast<unsigned char>(texte[1]);
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7) {
            texte[1] = static_cast<char>(second - 0x20);
        }
    }
    return texte;
}

struct confirmations {
    std::mutex verrou;
    std::set<std::string> ids;
};

confirmations& confirmationsDuLancement() {
    static confirmations c;
    return c;
}
}  // namespace

reglageProtege::reglageProtege(std::shared_ptr<Reglage> reglage,
                               std::function<std::string()> interdit)
    : reglage_(std::move(reglage)), interdit_(std::move(interdit)) {}

Statut reglageProtege::Annuler() { return reglage_->Annuler(); }

Statut reglageProtege::Appliquer() {
    const std::string motif = raison();
    if (!motif.empty() && !reglageConfirme(reglage_->Info().ID)) {
        return echec(majusculeInitiale(motif));
    }
    return reglage_->Appliquer();
}

bool reglageProtege::EstActif() { return reglage_->EstActif(); }

InfoReglage reglageProtege::Info() {
    InfoReglage info = reglage_->Info();
    const std::string motif = raison();
    if (!motif.empty()) {
        info.Description = majusculeInitiale(motif) + ".";
        info.Recommande = false;
    }
    return info;
}

std::string surCpuSensible(const infosProcesseur& cpu) { return cpu.Raison(); }

std::string hybrideSeulement(const infosProcesseur& cpu) {
    return cpu.Hybride ? cpu.Raison() : std::string();
}

std::string raisonDeconseille(Reglage& reglage) {
    const auto* protege = dynamic_cast<const reglageProtege*>(&reglage);
    return protege ? protege->raison() : std::string();
}

void confirmerReglage(const std::string& id) {
    auto& c = confirmationsDuLancement();
    std::lock_guard garde(c.verrou);
    c.ids.insert(id);
}

void oublierConfirmations() {
    auto& c = confirmationsDuLancement();
    std::lock_guard garde(c.verrou);
    c.ids.clear();
}

bool reglageConfirme(const std::string& id) {
    auto& c = confirmationsDuLancement();
    std::lock_guard garde(c.verrou);
    return c.ids.contains(id);
}
