#include "programme/avec_windows.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "tools/tache_demarrage.h"

#include <system_error>
#include <thread>

namespace {
std::thread verificationTache;
}  // namespace

void initDemarrage() {
    if (!modeDev.empty() || !demarrageActif()) return;
    attendreVerificationTache();
    try {
        verificationTache = std::thread([] { (void)verifierTacheDemarrage(); });
    } catch (const std::system_error&) {
        // No thread to spare: the next start checks the task.
    }
}

void attendreVerificationTache() {
    if (verificationTache.joinable()) verificationTache.join();
}

void basculerDemarrageWindows() {
    const bool actif = !demarrageActif();
    const auto memorise = memoriserDemarrage(actif);
    redessiner();
    tache("Démarrage avec Windows", [actif, memorise]() -> etapeResultat {
        const auto erreur = ecrireTacheDemarrage(actif);
        return [actif, memorise, erreur] {
            if (erreur) {
                toast(formater(tr("Démarrage avec Windows : %s."), {tr(erreur->texte)}), true);
            } else if (memorise) {
                toast(formater(tr("Ce choix vaut pour cette fois, mais n'a pas pu être "
                                  "enregistré : %s."),
                               {tr(memorise->texte)}),
                      true);
            } else {
                toast(actif ? "Vellumtide démarrera avec Windows."
                            : "Vellumtide ne démarrera plus avec Windows.",
                      false);
            }
            redessiner();
        };
    });
}
