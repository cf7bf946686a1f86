#include "programme/demarrage.h"

#include "interface/langue.h"
#include "interface/tache.h"
#include "interface/toast.h"

std::vector<ProgrammeDemarrage> programmesDemarrage;

void actualiserDemarrage() {
    tache("Lecture des programmes au démarrage", []() -> etapeResultat {
        auto liste = listerDemarrage();
        return [liste = std::move(liste)]() mutable { programmesDemarrage = std::move(liste); };
    });
}

void basculerDemarrage(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= programmesDemarrage.size()) return;
    const ProgrammeDemarrage entree = programmesDemarrage[static_cast<std::size_t>(index)];
    tache("Modification du démarrage", [entree]() -> etapeResultat {
        const Statut erreur = changerDemarrage(entree.Source, entree.Cle, !entree.Actif);
        auto liste = listerDemarrage();
        return [entree, erreur, liste = std::move(liste)]() mutable {
            programmesDemarrage = std::move(liste);
            if (erreur) {
                toast(entree.Nom + " : " + tr(erreur->texte), true);
            } else if (entree.Actif) {
                toast(entree.Nom + tr(" ne se lancera plus au démarrage."), false);
            } else {
                toast(entree.Nom + tr(" se lancera de nouveau au démarrage."), false);
            }
        };
    });
}
