#include "programme/jeux.h"

#include "core/chemin_windows.h"
#include "core/donnees.h"
#include "core/globales.h"
#include "core/texte.h"
#include "games/choix_fichier.h"
#include "games/jeux.h"
#include "games/lecture_jeux.h"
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

bool ficheConnue() { return !fiche.ouverte.chemin.empty() && fiche.lue == fiche.ouverte; }

int cartesFiche() {
    return ficheConnue() ? static_cast<int>(fiche.actifs.size()) : reglagesWindowsJeu;
}

bool ficheAvecRecette() {
    return ficheConnue() && static_cast<int>(fiche.actifs.size()) > reglagesWindowsJeu;
}

bool remplacerJeux(jeuxLus lus) {
    if (lus.numero <= jeuxAffiches.lecture) return false;
    jeuxAffiches.lecture = lus.numero;
    lus.etats.resize(lus.jeux.size());
    jeuxAffiches.jeux = std::move(lus.jeux);
    jeuxAffiches.etats = std::move(lus.etats);
    jeuxAffiches.charge = true;
    ++jeuxAffiches.generation;
    if (fiche.ouverte.chemin.empty()) return true;
    fiche.ouverte.generation = jeuxAffiches.generation;
    if (jeuDe(fiche.ouverte)) {
        lireEtatFiche(fiche.ouverte);
    } else {
        fermerFiche();
    }
    return true;
}

void chargerJeux() {
    jeuxAffiches.chargementLance = true;
    tache("Recherche de tes jeux", []() -> etapeResultat {
        return [lus = lireJeux()]() mutable { remplacerJeux(std::move(lus)); };
    });
}

void chargerJeuxAccueil() {
    if (jeuxAffiches.charge || jeuxAffiches.lectureAccueil || !modeDev.empty()) return;
    jeuxAffiches.lectureAccueil = true;
    enArrierePlan(
        []() -> etapeResultat {
            return [lus = lireJeux()]() mutable {
                if (!jeuxAffiches.charge) remplacerJeux(std::move(lus));
            };
        },
        [] { jeuxAffiches.lectureAccueilFinie = true; });
}

void rechercheAutoJeux() {
    if (premiereRechercheDuLancement()) lancerRechercheJeux();
}

void lancerRechercheJeux() {
    jeuxAffiches.recherche = true;
    enArrierePlan(
        []() -> etapeResultat {
            auto bilan = rechercherEtDetecter();
            return [bilan = std::move(bilan)]() mutable {
                const auto avant = jeuxAffiches.jeux.size();
                const auto apres = bilan.lus.jeux.size();
                if (bilan.ecriture) {
                    toast(formater(tr("Les jeux trouvés n'ont pas pu être enregistrés : %s."),
                                   {tr(bilan.ecriture->texte)}),
                          true);
                }
                // A list read since then already holds what this search stored.
                if (remplacerJeux(std::move(bilan.lus)) && !bilan.ecriture && apres > avant &&
                    avant != 0) {
                    toast(formater(tr("%d nouveau(x) jeu(x) trouvé(s) : %d jeux au total."),
                                   {static_cast<int>(apres - avant), static_cast<int>(apres)}),
                          false);
                }
            };
        },
        [] {
            jeuxAffiches.recherche = false;
            redessiner();
        });
}

void ouvrirFiche(const refJeu& ref) {
    const Jeu* jeu = jeuDe(ref);
    if (!jeu) return;
    fiche.ouverte = ref;
    // Nothing of the previous game's reading stays on this one's sheet.
    fiche.lue = {};
    fiche.actifs.clear();
    fiche.description.clear();
    fiche.fichiers.clear();
    recommencerPage();
    lireEtatFiche(ref);
}

void fermerFiche() {
    fiche.ouverte = {};
    recommencerPage();
}

void fermerFicheOuverte() {
    if (!fiche.ouverte.chemin.empty()) fermerFiche();
}

void lireEtatFiche(const refJeu& ref) {
    const Jeu* jeu = jeuDe(ref);
    if (!jeu) return;
    if (fiche.lecture) {
        fiche.relire = true;
        return;
    }
    fiche.lecture = true;
    enArrierePlan(
        [jeu = *jeu, ref]() -> etapeResultat {
            std::vector<bool> actifs;
            std::string description;
            std::vector<std::string> fichiers;
            for (const auto& reglage : optimsJeu(jeu)) actifs.push_back(reglage->EstActif());
            if (static_cast<int>(actifs.size()) > reglagesWindowsJeu) {
                if (const auto recette = recetteDuJeu(jeu)) {
                    description = recette->desc;
                    fichiers = recette->fichiers();
                }
            }
            return [ref, actifs = std::move(actifs), description = std::move(description),
                    fichiers = std::move(fichiers)]() mutable {
                fiche.lue = ref;
                fiche.actifs = std::move(actifs);
                fiche.description = std::move(description);
                fiche.fichiers = std::move(fichiers);
                for (std::size_t i = 0; i < jeuxAffiches.jeux.size(); ++i) {
                    if (ref.generation != jeuxAffiches.generation ||
                        static_cast<int>(fiche.actifs.size()) < reglagesWindowsJeu ||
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
        },
        // Whatever the reading did: a later request is never dropped for it.
        [] { fiche.lecture = false; });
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
        position >= static_cast<int>(fiche.actifs.size())) {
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
    const auto executable = executableDeJeu(chemin);
    if (!executable) {
        toast(tr(executable.erreur().texte), true);
        return;
    }
    const auto nom = nomFichier(*executable);
    if (const auto erreur = ajouterJeuPerso(nom.substr(0, nom.rfind('.')), *executable)) {
        toast(formater(tr("Le jeu est ajouté pour cette fois, mais n'a pas pu être enregistré : "
                          "%s."),
                       {tr(erreur->texte)}),
              true);
    }
    chargerJeux();
}
