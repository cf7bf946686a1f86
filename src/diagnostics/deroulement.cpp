#include "diagnostics/deroulement.h"

#include "core/delai.h"

#include <algorithm>
#include <set>

namespace {
std::vector<Verif> essayerTest(const testDiag& test, const suiviTests& suivi) {
    std::optional<std::vector<Verif>> verifs;
    try {
        verifs = dansLeDelai(test.f, test.delai);
    } catch (...) {
        verifs.reset();
    }
    if (verifs) return std::move(*verifs);
    Verif echoue;
    echoue.Categorie = test.cat;
    echoue.Titre = suivi.titreEchec ? suivi.titreEchec(test.nom) : test.nom;
    echoue.Detail = suivi.detailEchec ? suivi.detailEchec() : std::string();
    echoue.Etat = 1;
    echoue.Cle = "echec:" + test.nom;
    return {echoue};
}
}  // namespace

std::vector<Verif> executerTests(const std::vector<testDiag>& tests, const suiviTests& suivi) {
    std::vector<Verif> toutes;
    const int n = static_cast<int>(tests.size());
    for (int i = 0; i < n; ++i) {
        const auto& test = tests[static_cast<std::size_t>(i)];
        if (suivi.avant) suivi.avant(i, n, test.nom);
        for (auto& v : essayerTest(test, suivi)) toutes.push_back(std::move(v));
    }
    auto gardees = dedoublonner(std::move(toutes));
    trierParEtat(gardees);
    return gardees;
}

std::vector<Verif> dedoublonner(std::vector<Verif> verifs) {
    std::set<std::string> vues;
    std::vector<Verif> gardees;
    for (auto& v : verifs) {
        if (!v.Cle.empty() && !vues.insert(v.Cle).second) continue;
        gardees.push_back(std::move(v));
    }
    return gardees;
}

void trierParEtat(std::vector<Verif>& verifs) {
    std::stable_sort(verifs.begin(), verifs.end(),
                     [](const Verif& a, const Verif& b) { return a.Etat > b.Etat; });
}

int noteVerifs(const std::vector<Verif>& verifs) {
    int note = 100;
    for (const auto& v : verifs) {
        if (v.Etat == 2) note -= 12;
        if (v.Etat == 1) note -= 4;
    }
    return std::max(0, note);
}
