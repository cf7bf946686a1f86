#pragma once
// The logon task's definition as XML, and the reading of a registered one.
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* nomTacheDemarrage = "Vellumtide";
inline constexpr const char* argumentDemarrage = "--demarrage";

// What the program checks of a registered task. A setting the definition leaves out holds
// the Task Scheduler's default.
struct TacheLue {
    std::string commande;  // without surrounding quotes
    std::string arguments;
    int actions = 0;
    int declencheurs = 0;
    bool declencheurSession = false;
    std::string utilisateurSession;
    std::string delai;
    bool declencheurActif = true;
    std::string niveau;
    bool refusSurBatterie = true;
    bool arretSurBatterie = true;
    std::string limiteExecution = "PT72H";
    std::string instances = "IgnoreNew";
    bool active = true;
};

// The task definition for `executable`, started at `utilisateur`'s logon.
std::string definitionTache(const std::string& executable, const std::string& utilisateur);
// A definition's text from its bytes: UTF-16LE with its mark, or UTF-8 with or without one.
std::string texteTache(std::string_view octets);
// The definition in the store's bytes: UTF-16LE with its mark, or UTF-8 with or without one.
// None when they are no task definition.
std::optional<TacheLue> lireTache(std::string_view octets);
// Whether the task starts `executable` as the program needs it to.
bool tacheConforme(const TacheLue& tache, std::string_view executable);
