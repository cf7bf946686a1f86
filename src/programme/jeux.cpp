#include "programme/jeux.h"

#include "core/chemin_windows.h"
#include "core/donnees.h"
#include "core/texte.h"
#include "games/choix_fichier.h"
#include "games/jeux.h"
#include "games/optims_jeu.h"
#include "games/recherchejeux.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"

#include <algorithm>

listeJeux jeuxAffiches;
etatFiche fiche;

namespace {

std::string capitale(std::string texte) {
    const auto premier = premierCaractere(texte);
    texte.replace(0, premier.size(), majuscules(premier));
    return texte;
}

// The sheet's fixed facts, from the game's recipe.
void decrireFiche(const Jeu& jeu) {
    const bool valide = !optimsJeu(jeu).empty();
    const auto recette = recetteDuJeu(jeu);
    fiche.nombre = valide ? (recette ? 4 : 3) : 0;
    fiche.description = recette ? recette->desc : std::string();
}

void recommencerPage() {
    remonterPage(numeroPage::jeux);
    ui.valeursAnim["transition"] = 0;
    redessiner();
}

void annoncerTous(const BilanTousLesJeux& bilan) {
    if (bilan.ouverts.empty() && bilan.refuses.empty()) {
        toast(formater(tr("Tous tes jeux sont optimisés (%d changements). Relance-les pour en "
                          "profiter."),
                       {bilan.changements}),
              false);
        return;
    }
    std::string texte;
    if (!bilan.ouverts.empty()) {
        texte = tr("Jeux optimisés. Ferme ") + relier(bilan.ouverts, ", ") +
                tr(" puis recommence pour ses réglages graphiques.");
    }
    if (!bilan.refuses.empty()) {
        if (!texte.empty()) texte += ' ';
        texte += tr("Pas entièrement optimisés : ");
        texte += relier(bilan.refuses, ", ");
        texte += tr(". Ouvre leur fiche pour voir pourquoi.");
    }
    toast(texte, true);
}
}  // namespace

refJeu refDe(const Jeu& jeu) { return {cleChemin(jeu.Chemin), jeuxAffiches.generation}; }

const Jeu* jeuDe(const refJeu& ref) {
    if (ref.chemin.empty() || ref.generation != jeuxAffiches.generation) return nullptr;
    for (const auto& jeu : jeuxAffiches.jeux) {
        if (cleChemin(jeu.Chemin) == ref.chemin) return &jeu;
    }
    return nullptr;
}

bool ficheConnue() {
    return !fiche.ouverte.chemin.empty() && fiche.lue == fiche.ouverte &&
           static_cast<int>(fiche.actifs.size()) == fiche.nombre;
}

void remplacerJeux(std::vector<Jeu> jeux, std::vector<EtatJeu> etats) {
    etats.resize(jeux.size());
    jeuxAffiches.jeux = std::move(jeux);
    jeuxAffiches.etats = std::move(etats);
    jeuxAffiches.charge = true;
    ++jeuxAffiches.generation;
    if (fiche.ouverte.chemin.empty()) return;
    fiche.ouverte.generation = jeuxAffiches.generation;
    if (const Jeu* jeu = jeuDe(fiche.ouverte)) {
        decrireFiche(*jeu);
        lireEtatFiche(fiche.ouverte);
    } else {
        fermerFiche();
    }
}

void chargerJeux() {
    jeuxAffiches.chargementLance = true;
    tache("Recherche de tes jeux", []() -> etapeResultat {
        auto jeux = detecterJeux();
        auto etats = etatJeux(jeux);
        return [jeux = std::move(jeux), etats = std::move(etats)]() mutable {
            remplacerJeux(std::move(jeux), std::move(etats));
        };
    });
}

void rechercheAutoJeux() {
    if (!premiereRechercheDuLancement()) return;
    jeuxAffiches.recherche = true;
    enArrierePlan([]() -> etapeResultat {
        auto bilan = rechercherEtDetecter();
        return [bilan = std::move(bilan)]() mutable {
            const auto avant = jeuxAffiches.jeux.size();
            const auto apres = bilan.jeux.size();
            remplacerJeux(std::move(bilan.jeux), std::move(bilan.etats));
            jeuxAffiches.recherche = false;
            if (apres > avant && avant != 0) {
                toast(formater(tr("%d nouveau(x) jeu(x) trouvé(s) : %d jeux au total."),
                               {static_cast<int>(apres - avant), static_cast<int>(apres)}),
                      false);
            }
            redessiner();
        };
    });
}

void ouvrirFiche(const refJeu& ref) {
    const Jeu* jeu = jeuDe(ref);
    if (!jeu) return;
    fiche.ouverte = ref;
    fiche.lue = {};
    decrireFiche(*jeu);
    recommencerPage();
    lireEtatFiche(ref);
}

void fermerFiche() {
    fiche.ouverte = {};
    recommencerPage();
}

void lireEtatFiche(const refJeu& ref) {
    const Jeu* jeu = jeuDe(ref);
    if (!jeu) return;
    if (fiche.lecture) {
        fiche.relire = true;
        return;
    }
    fiche.lecture = true;
    enArrierePlan([jeu = *jeu, ref]() -> etapeResultat {
        std::vector<bool> actifs;
        for (const auto& reglage : optimsJeu(jeu)) actifs.push_back(reglage->EstActif());
        const auto recette = recetteDuJeu(jeu);
        auto fichiers = recette ? recette->fichiers() : std::vector<std::string>{};
        return [ref, actifs = std::move(actifs), fichiers = std::move(fichiers)]() mutable {
            fiche.lecture = false;
            fiche.lue = ref;
            fiche.actifs = std::move(actifs);
            fiche.fichiers = std::move(fichiers);
            for (std::size_t i = 0; i < jeuxAffiches.jeux.size(); ++i) {
                if (ref.generation != jeuxAffiches.generation || fiche.actifs.size() < 3 ||
                    cleChemin(jeuxAffiches.jeux[i].Chemin) != ref.chemin) {
                    continue;
                }
                std::copy_n(fiche.actifs.begin(), 3, jeuxAffiches.etats[i].actif.begin());
            }
            // A request dropped while this reading ran, or a sheet now on another game.
            if (fiche.relire || !(fiche.lue == fiche.ouverte)) {
                fiche.relire = false;
                lireEtatFiche(fiche.ouverte);
            }
            redessiner();
        };
    });
}

void optimiserJeu(const refJeu& ref, bool appliquer) {
    const Jeu* trouve = jeuDe(ref);
    if (!trouve) return;
    tache(appliquer ? "Optimisation du jeu" : "Retour aux réglages d'origine",
          [jeu = *trouve, ref, appliquer]() -> etapeResultat {
              auto erreurs = optimiserUnJeu(jeu, appliquer);
              return [jeu, ref, appliquer, erreurs = std::move(erreurs)] {
                  lireEtatFiche(ref);
                  if (!erreurs.empty()) {
                      std::vector<std::string> textes;
                      for (const auto& e : erreurs) textes.push_back(capitale(tr(e)));
                      toast(jeu.Nom + " : " + relier(textes, " · ") + ".", true);
                  } else {
                      toast(
                          jeu.Nom + tr(appliquer ? " est optimisé. Relance le jeu pour en profiter."
                                                 : " : tout est remis comme avant."),
                          false);
                  }
              };
          });
}

void basculerOptimJeu(const refJeu& ref, int position) {
    const Jeu* trouve = jeuDe(ref);
    if (!trouve || !(ref == fiche.lue) || !ficheConnue() || position < 0 ||
        position >= fiche.nombre) {
        return;
    }
    const bool actif = fiche.actifs[static_cast<std::size_t>(position)];
    tache("Application", [jeu = *trouve, ref, position, actif]() -> etapeResultat {
        auto reglages = optimsJeu(jeu);
        Statut erreur;
        if (static_cast<std::size_t>(position) < reglages.size()) {
            auto& reglage = *reglages[static_cast<std::size_t>(position)];
            erreur = actif ? reglage.Annuler() : reglage.Appliquer();
        }
        return [jeu, ref, erreur] {
            lireEtatFiche(ref);
            if (erreur) toast(jeu.Nom + " : " + capitale(tr(erreur->texte)) + ".", true);
        };
    });
}

void optimiserTousLesJeux() {
    tache("Optimisation de tous tes jeux",
          [jeux = jeuxAffiches.jeux, generation = jeuxAffiches.generation]() -> etapeResultat {
              auto bilan = optimiserLesJeux(jeux);
              return [generation, bilan = std::move(bilan)] {
                  // The states belong to the list they were read for.
                  if (generation == jeuxAffiches.generation) jeuxAffiches.etats = bilan.etats;
                  fiche.lue = {};
                  annoncerTous(bilan);
              };
          });
}

void ajouterJeu() {
    const auto chemin = choisirFichier(tr("Choisis le .exe de ton jeu"), tr("Jeux (*.exe)"));
    if (chemin.empty()) return;
    if (extension(chemin) != ".exe") {
        toast(tr("Choisis le fichier .exe du jeu."), true);
        return;
    }
    const auto nom = nomFichier(chemin);
    ajouterJeuPerso(nom.substr(0, nom.rfind('.')), chemin);
    chargerJeux();
}
