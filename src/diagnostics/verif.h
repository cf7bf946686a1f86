#pragma once
// One finding of an analysis or of the quick checks, and the report of one analysis.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Verif {
    // The group the finding is shown under, set by the check that made it (a French text,
    // translated when drawn). Never derived from the title, which is in the user's language.
    std::string Categorie;
    std::string Titre;
    std::string Detail;
    int Etat = 0;  // 0 fine, 1 advice, 2 problem
    // The button's label, empty for none; its action runs on the interface thread.
    std::string Bouton;
    std::function<void()> Action;
    // What the finding checks and on which device: a run keeps the first finding of each key.
    // Two identical disks share a title, not a key.
    std::string Cle;
};

struct rapportAnalyse {
    std::vector<Verif> verifs;
    std::int64_t date = 0;  // when the run ended, Unix seconds
    double duree = 0;       // seconds
};
