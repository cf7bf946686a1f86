#pragma once
// The eight kinds of disposable files the cleanup measures and deletes.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CategorieNettoyage {
    std::string ID;
    std::string Nom;
    std::string Description;
    // Asked each time the category is processed: the environment is read then.
    std::function<std::vector<std::string>()> dossiers;
    // Only files last written at least this long ago; zero takes every file.
    std::chrono::seconds ageMin{0};
    int Fichiers = 0;
    std::int64_t Taille = 0;
    bool Analyse = false;
};

// In the order the cleanup page shows them; "corbeille" is the recycle bin, which has no
// folders of its own.
std::vector<CategorieNettoyage> categoriesNettoyage();
