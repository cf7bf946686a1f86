#include "interface/langue.h"

#include "core/donnees.h"
#include "interface/table_langue.h"
#include "interface/traduction.h"

#include <utility>
#include <vector>

namespace {
traduction& traductionInterface() {
    static traduction t(clesFrancaises(), valeursAnglaises(), "en");
    return t;
}

// Touched only by the interface thread.
std::vector<std::function<void()>>& actionsChangement() {
    static std::vector<std::function<void()>> actions;
    return actions;
}
}  // namespace

std::string tr(const std::string& francais) { return traductionInterface().traduire(francais); }

void initLangue() { choisirLangue(langueMemorisee()); }

void choisirLangue(const std::string& memorisee) {
    traductionInterface().definirLangue(memorisee.empty() ? "en" : memorisee);
}

void changerLangue() {
    const std::string nouvelle = langueCourante() == "fr" ? "en" : "fr";
    traductionInterface().definirLangue(nouvelle);
    memoriserLangue(nouvelle);
    for (const auto& action : actionsChangement()) action();
}

std::string langueCourante() { return traductionInterface().langue(); }

void surChangementLangue(std::function<void()> action) {
    actionsChangement().push_back(std::move(action));
}
