// The findings' actions that are the analyses' own: the processor boost's fix and the driver
// pages.
#include "core/texte.h"
#include "core/win32.h"
#include "interface/langue.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "plateforme/plateforme.h"
#include "programme/adresse_web.h"
#include "programme/verifs_analyse.h"
#include "settings/powercfg.h"
#include "settings/recherche_reglage.h"
#include "settings/reglages.h"

#include <algorithm>

namespace {
bool plafondSecondaireBas() {
    const auto sortie = interrogerAlim({planCourant, "sub_processor", "PROCTHROTTLEMAX1"});
    const auto valeur = sortie ? valeurSecteur(*sortie) : std::nullopt;
    return valeur && *valeur < 100;
}

struct bilanBoost {
    bool change = false;
    std::string probleme;

    void noter(const std::shared_ptr<Reglage>& reglage) {
        if (const auto erreur = reglage->Appliquer()) {
            if (probleme.empty()) probleme = erreur->texte;
        } else {
            change = true;
        }
    }
};

void annoncerBoost(const bilanBoost& bilan) {
    if (!bilan.probleme.empty()) {
        toast(tr("Boost du processeur") + " : " + bilan.probleme, true);
    } else if (bilan.change) {
        toast("Boost du processeur corrigé : relance l'analyse complète.", false);
    } else {
        toast("Le boost du processeur est déjà au maximum : rien n'a été changé.", false);
    }
}
}  // namespace

void corrigerBoostCPU() {
    tache("Correction du boost du processeur", []() -> etapeResultat {
        bilanBoost bilan;
        // A report may be older than the PC's state: each step looks again first.
        const auto boost = reglageParId("boost-processeur");
        if (boost && boost->Info().Recommande && !boost->EstActif()) bilan.noter(boost);
        if (plafondSecondaireBas()) bilan.noter(reglageBoostSecondaire());
        auto infos = lireInfos();
        return [bilan, infos = std::move(infos)]() mutable {
            infosAffichees = std::move(infos);
            annoncerBoost(bilan);
        };
    });
}

std::string pagePilote(const std::string& adaptateur) {
    const auto nom = minuscules(adaptateur);
    if (nom.find("nvidia") != std::string::npos) {
        return adresseWeb("VELLUMTIDE_PILOTE_NVIDIA", VELLUMTIDE_PILOTE_NVIDIA);
    }
    if (nom.find("amd") != std::string::npos || nom.find("radeon") != std::string::npos) {
        return adresseWeb("VELLUMTIDE_PILOTE_AMD", VELLUMTIDE_PILOTE_AMD);
    }
    return adresseWeb("VELLUMTIDE_PILOTE_INTEL", VELLUMTIDE_PILOTE_INTEL);
}

void ouvrirPagePilote(const std::string& adaptateur) {
    const auto page = pagePilote(adaptateur);
    if (!page.empty()) ouvrir(page, "");
}
