// A refresh rate is tried before it is kept: a mode the screen cannot show would leave it
// black, and the user could not answer. Until the answer the registry keeps the old mode,
// which a restart brings back.
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "programme/verifications.h"

#include <condition_variable>
#include <memory>
#include <mutex>

std::chrono::milliseconds delaiConfirmationFrequence{15'000};

namespace {
constexpr int glypheEcran = 0xE7F4;
constexpr Couleur couleurQuestion = 0xFFA78BFA;

// Told once the user answered, so that the waiting worker ends at once.
class reponseFrequence {
  public:
    void donner() {
        std::lock_guard garde(verrou_);
        donnee_ = true;
        vue_.notify_all();
    }
    // False when the time ran out without an answer.
    bool attendre(std::chrono::milliseconds delai) {
        std::unique_lock verrou(verrou_);
        return vue_.wait_for(verrou, delai, [this] { return donnee_; });
    }

  private:
    std::mutex verrou_;
    std::condition_variable vue_;
    bool donnee_ = false;
};

struct frequenceEnEssai {
    Ecran ecran;  // as it was before the change
    std::shared_ptr<reponseFrequence> reponse;
};
// Interface thread: the one change awaiting its answer.
std::optional<frequenceEnEssai> enEssai;

std::string nomEtErreur(const Ecran& e, const Statut& erreur) {
    return tr(e.Nom) + " : " + erreur->texte;
}

// Saves the new rate, or goes back to the old one for the session; then reads the screens
// again, all on a worker.
void conclureFrequence(bool garder) {
    if (!enEssai) return;
    const auto essai = std::move(*enEssai);
    enEssai.reset();
    essai.reponse->donner();
    if (modaleOuverte()) fermerModale();
    enArrierePlan([e = essai.ecran, garder]() -> etapeResultat {
        const auto erreur = garder ? reglerFrequence(e.Peripherique, e.HzMax, PorteeMode::registre)
                                   : reglerFrequence(e.Peripherique, e.Hz, PorteeMode::session);
        auto ecrans = listerEcrans();
        return [e, garder, erreur, ecrans = std::move(ecrans)]() mutable {
            infosDiag.Ecrans = std::move(ecrans);
            if (erreur) {
                toast(nomEtErreur(e, erreur), true);
            } else if (garder) {
                toast(formater(tr("%s passé à %d Hz !"), {e.Nom, e.HzMax}), false);
            } else {
                toast(formater(tr("%s revenu à %d Hz."), {e.Nom, e.Hz}), false);
            }
        };
    });
}

void demanderGarder(const Ecran& e) {
    auto reponse = std::make_shared<reponseFrequence>();
    enEssai = frequenceEnEssai{e, reponse};
    ouvrirModale(true, formater(tr("Garder %d Hz ?"), {e.HzMax}),
                 formater(tr("Sans réponse, l'écran revient à %d Hz dans %%d s."), {e.Hz}),
                 glypheEcran, couleurQuestion,
                 {{formater(tr("Revenir à %d Hz"), {e.Hz}), false, false,
                   [] { conclureFrequence(false); }, true},
                  {"Garder", true, false, [] { conclureFrequence(true); }}});
    const auto delai = delaiConfirmationFrequence;
    ui.modaleCourante->echeance = maintenant() + std::chrono::duration<double>(delai).count();
    enArrierePlan([reponse, delai]() -> etapeResultat {
        if (reponse->attendre(delai)) return nullptr;
        return [reponse] {
            if (enEssai && enEssai->reponse == reponse) conclureFrequence(false);
        };
    });
}
}  // namespace

void retablirFrequenceEnEssai() {
    if (!enEssai) return;
    const auto essai = std::move(*enEssai);
    enEssai.reset();
    essai.reponse->donner();
    static_cast<void>(
        reglerFrequence(essai.ecran.Peripherique, essai.ecran.Hz, PorteeMode::session));
}

void changerFrequence(const Ecran& ecran) {
    if (enEssai) return;
    tache("Changement de fréquence", [ecran]() -> etapeResultat {
        auto erreur = reglerFrequence(ecran.Peripherique, ecran.HzMax, PorteeMode::essai);
        if (!erreur) erreur = reglerFrequence(ecran.Peripherique, ecran.HzMax, PorteeMode::session);
        return [ecran, erreur] {
            if (erreur) {
                toast(nomEtErreur(ecran, erreur), true);
            } else {
                demanderGarder(ecran);
            }
        };
    });
}
