#include "programme/nettoyage.h"

#include "interface/format.h"
#include "interface/langue.h"
#include "interface/modale.h"
#include "interface/palette.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/unites.h"

EtatNettoyage etatNettoyage;

namespace {
constexpr int glypheNettoyage = 0xE74D;
using palette::accent;

void lancerNettoyage(std::vector<CategorieNettoyage> choisies) {
    tache("Nettoyage en cours",
          [choisies = std::move(choisies), toutes = etatNettoyage.categories]() -> etapeResultat {
              std::int64_t liberes = 0;
              for (const auto& categorie : choisies) liberes += traiter(categorie, true).taille;
              auto resultats = analyser(toutes);
              return [liberes, resultats = std::move(resultats)] {
                  appliquerAnalyse(etatNettoyage, resultats);
                  toast(taille(static_cast<std::uint64_t>(liberes)) +
                            tr(" libérés. Ton PC est plus léger !"),
                        false);
              };
          });
}
}  // namespace

void initNettoyage() { etatNettoyage = etatNettoyageInitial(); }

void analyserNettoyage() {
    tache("Analyse de l'espace disque", [toutes = etatNettoyage.categories]() -> etapeResultat {
        auto resultats = analyser(toutes);
        return [resultats = std::move(resultats)] { appliquerAnalyse(etatNettoyage, resultats); };
    });
}

void nettoyer() {
    std::vector<CategorieNettoyage> choisies;
    for (const auto& categorie : etatNettoyage.categories) {
        if (etatNettoyage.selection[categorie.ID]) choisies.push_back(categorie);
    }
    if (choisies.empty()) {
        toast("Coche au moins une catégorie à nettoyer.", true);
        return;
    }
    const int nombre = static_cast<int>(choisies.size());
    ouvrirModale(false, "Lancer le nettoyage ?",
                 formater(tr("%d catégories sélectionnées vont être nettoyées. Les fichiers "
                             "supprimés ne pourront pas être récupérés."),
                          {nombre}),
                 glypheNettoyage, accent,
                 {{"Annuler", false, false, nullptr, true},
                  {"Nettoyer", true, false,
                   [choisies = std::move(choisies)] { lancerNettoyage(choisies); }}});
}
