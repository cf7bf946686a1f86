#include "core/donnees.h"
#include "core/texte.h"
#include "games/reglages_jeu.h"
#include "gpu/gpuoc.h"
#include "gpu/limiteur.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "programme/actions.h"
#include "programme/lecture_oc.h"
#include "settings/recherche_reglage.h"
#include "settings/reglage_plan.h"
#include "settings/reglage_protege.h"
#include "settings/reglages.h"
#include "settings/sauvegarde_lue.h"
#include "tools/restauration.h"

#include <algorithm>

namespace {
const std::string texteCreationPoint = "Création du point de restauration (environ 1 minute)";

// What the undo-all filter is asked about the changes that are not catalogue settings.
InfoReglage synthetique(const std::string& id, const std::string& categorie) {
    InfoReglage info;
    info.ID = id;
    info.Categorie = categorie;
    return info;
}

struct bilan {
    int changements = 0;
    std::vector<std::string> problemes;

    // True when the change was made.
    bool compter(const Statut& erreur, const std::string& nom) {
        if (erreur) {
            problemes.push_back("• " + nom + " : " + erreur->texte);
            return false;
        }
        ++changements;
        return true;
    }
};

Statut creerPointPendant(const std::string& texteOccupe) {
    surUI([] { ui.texteOccupe = texteCreationPoint; });
    Statut erreur = creerPointRestauration();
    surUI([texteOccupe] { ui.texteOccupe = texteOccupe; });
    return erreur;
}

void annulerHorsCatalogue(const std::function<bool(const InfoReglage&)>& filtre, bilan& b) {
    if (aSauvegarde("gpu-oc") && filtre(synthetique("gpu-oc", "oc")) &&
        b.compter(annulerOC(), "Overclock")) {
        memoriserOC(std::nullopt);
        surUI(oublierLectureOC);
    }
    if (aSauvegarde("fps-limite") && filtre(synthetique("fps-limite", "limiteur"))) {
        b.compter(annulerLimiteFPS(), tr("Limiteur de FPS"));
    }
    if (aSauvegarde("boost-cpu-max1") && filtre(synthetique("boost-cpu-max1", "perf"))) {
        b.compter(reglageBoostSecondaire()->Annuler(), tr("Boost du processeur"));
    }
    // The per-game settings are no part of the list, yet their changes must come back too,
    // or the summary would claim everything was put back while they stay.
    for (const auto& id : sauvegardesJeux()) {
        // Undoing one game's files also drops the backups its other executables keep of them.
        if (!aSauvegarde(id) || !filtre(synthetique(id, "jeu"))) continue;
        auto reglage = reglageDeSauvegarde(id);
        if (!reglage) {
            b.compter(sauvegardeIllisible(), id);
            continue;
        }
        b.compter(reglage->Annuler(), reglage->Info().Nom);
    }
}

// After the catalogue's plan: a balanced plan made active over it comes back last, to the plan
// the user had before either.
void annulerPlanNormal(const std::function<bool(const InfoReglage&)>& filtre, bilan& b) {
    if (!aSauvegarde(idPlanNormal) || !filtre(synthetique(idPlanNormal, "perf"))) return;
    const auto plan = reglagePlanNormal();
    b.compter(plan->Annuler(), tr(plan->Info().Nom));
}

void passerLesReglages(bool annuler, const std::function<bool(const InfoReglage&)>& filtre,
                       bilan& b) {
    for (const auto& reglage : reglages()) {
        const InfoReglage info = reglage->Info();
        if (!filtre(info)) continue;
        if (annuler) {
            if (aSauvegarde(info.ID)) b.compter(reglage->Annuler(), info.Nom);
            continue;
        }
        const bool garde = !raisonDeconseille(*reglage).empty() && !reglageConfirme(info.ID);
        if (garde || reglage->EstActif()) continue;
        b.compter(reglage->Appliquer(), info.Nom);
    }
}

bilan passer(bool annuler, const std::function<bool(const InfoReglage&)>& filtre) {
    bilan b;
    if (annuler) annulerHorsCatalogue(filtre, b);
    passerLesReglages(annuler, filtre, b);
    if (annuler) annulerPlanNormal(filtre, b);
    return b;
}

void terminerOptimisation(int n, const std::vector<std::string>& problemes, const Statut& point) {
    std::string texte = formater(tr("%d optimisations ont été appliquées. Redémarre ton PC pour "
                                    "profiter de tous les réglages."),
                                 {n});
    if (point) {
        texte +=
            tr("\n\nAttention : le point de restauration n'a pas pu être créé (protection "
               "du système désactivée ?). Tes réglages d'origine restent sauvegardés par "
               "Vellumtide.");
    }
    if (!problemes.empty()) {
        texte +=
            tr("\n\nCertains réglages n'ont pas pu être appliqués :\n") + relier(problemes, "\n");
    }
    ouvrirModale(false, "C'est fait !", texte, 0xE73E, 0xFF22D3A0,
                 {{"Plus tard", false, false, nullptr, true},
                  {"Redémarrer maintenant", true, false, lancerRedemarrage}});
}

void optimiser(bool pointRestauration) {
    appliquer(
        pointRestauration, "Optimisation en cours", false,
        [](const InfoReglage& i) { return i.Recommande; }, terminerOptimisation);
}
}  // namespace

void appliquer(bool pointRestauration, const std::string& texteOccupe, bool annuler,
               std::function<bool(const InfoReglage&)> filtre, finAppliquer fin) {
    tache(texteOccupe, [=]() -> etapeResultat {
        Statut point;
        if (pointRestauration) point = creerPointPendant(texteOccupe);
        const bilan b = passer(annuler, filtre);
        auto infos = lireInfos();
        return [fin, b, point, infos = std::move(infos)]() mutable {
            infosAffichees = std::move(infos);
            fin(b.changements, b.problemes, point);
        };
    });
}

std::vector<std::string> toutRemettre() {
    return passer(true, [](const InfoReglage&) { return true; }).problemes;
}

void optimiserMaintenant() {
    const auto restants =
        std::count_if(infosAffichees.begin(), infosAffichees.end(),
                      [](const InfoReglage& i) { return i.Recommande && !i.Actif; });
    if (restants == 0) {
        toast("Toutes les optimisations recommandées sont déjà actives.", false);
        return;
    }
    ouvrirModale(
        false, "Optimiser maintenant",
        formater(
            tr("Vellumtide va appliquer %d optimisations recommandées.\n\nOn conseille de créer "
               "d'abord un point de restauration Windows (environ 1 minute) : tu pourras "
               "revenir en arrière même si quelque chose tourne mal."),
            {static_cast<long long>(restants)}),
        0xE945, 0xFFA78BFA,
        {{"Annuler", false, false, nullptr, true},
         {"Sans sauvegarde", false, false, [] { optimiser(false); }},
         {"Sauvegarder et optimiser", true, false, [] { optimiser(true); }}});
}

void resumer(int changements, const std::vector<std::string>& problemes,
             const std::string& singulier, const std::string& pluriel) {
    if (!problemes.empty()) {
        toast(formater(tr("%d %s. Problèmes :\n%s"),
                       {changements, tr(pluriel), relier(problemes, "\n")}),
              true);
    } else {
        toast(formater(tr("%d %s."), {changements, tr(changements > 1 ? pluriel : singulier)}),
              false);
    }
}

void toutAnnuler() {
    ouvrirModale(
        false, "Tout remettre comme avant ?",
        "Toutes les optimisations faites par Vellumtide vont être annulées et tes réglages "
        "d'origine seront remis.",
        0xE7A7, 0xFFFF5B73,
        {{"Annuler", false, false, nullptr, true},
         {"Tout remettre", true, true, [] {
              appliquer(
                  false, "Retour aux réglages d'origine", true,
                  [](const InfoReglage&) { return true; },
                  [](int n, const std::vector<std::string>& problemes, const Statut&) {
                      resumer(n, problemes, "réglage remis à l'origine. Redémarre le PC pour finir",
                              "réglages remis à l'origine. Redémarre le PC pour finir");
                  });
          }}});
}
