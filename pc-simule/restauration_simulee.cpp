/*
 * Plays the creation, listing and restoring of restore points on a JSON state that also holds the
 * clock. The three operations start from restauration(), which completes the state. Creation alone
 * moves the clock and consults the registry for the daily limit.
 */
#include "restauration_simulee.h"

#include "core/motif.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int minutesParJour = 1440;
// Minute 0 is 01/01/2024 at 00:00; months are taken as 30 days, enough for dates that only
// need to read well.
constexpr int debutAnnee = 2024;

// Adds what is missing and keeps what a test has set. The reference points into etat, so changes
// made through it persist; even a listing may write these defaults.
json& restauration(json& etat) {
    auto& r = etat["outils"]["powershell"]["restauration"];
    if (!r.is_object()) r = json::object();
    if (!r.contains("protection")) r["protection"] = true;
    if (!r.contains("minute")) r["minute"] = 0;
    if (!r.contains("points")) r["points"] = json::array();
    return r;
}

// A negative minute counts as 0. Minute 44705 is day 31 plus 65 minutes: one month gone, second
// day, hence "02/02/2024 01:05".
std::string date(int minute) {
    const int total = std::max(minute, 0);
    const int jours = total / minutesParJour;
    const int moisEcoules = jours / 30;
    char texte[32];
    std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d", jours % 30 + 1,
                  moisEcoules % 12 + 1, debutAnnee + moisEcoules / 12,
                  (total % minutesParJour) / 60, total % 60);
    return texte;
}

// Windows refuses a second point within a day unless the frequency value says 0 minutes.
bool limiteLevee(const EffetsOutil& effets) {
    // Without a registry the limit stays in force, as it does when the value is absent or has
    // another type or length.
    if (!effets.registre) return false;
    const auto valeur = effets.registre->lire(
        Racine::HKLM, R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\SystemRestore)",
        "SystemRestorePointCreationFrequency");
    return valeur && valeur->existe && valeur->type == 4 && valeur->donnees == Octets{0, 0, 0, 0};
}

bool creeDansLaJournee(const json& r, int maintenant) {
    for (const auto& p : r["points"]) {
        // A point made at minute 10 blocks creation up to minute 1449; at 1450 the difference is
        // 1440 and it passes.
        if (maintenant - p.value("minute", 0) < minutesParJour) return true;
    }
    return false;
}
}  // namespace

ReponseOutil creerPointSimule(json& etat, const EffetsOutil& effets) {
    auto& r = restauration(etat);
    if (!r["protection"].get<bool>()) {
        return {
            "Checkpoint-Computer : Le service ne peut pas être démarré, soit parce qu'il est "
            "désactivé, soit parce qu'aucun périphérique activé ne lui est associé.\r\n",
            1};
    }
    const int maintenant = r["minute"].get<int>() + 1;
    // Stored before the limit is checked, so a refused attempt also moves time forward by one
    // minute. With protection off, the clock doesn't move.
    r["minute"] = maintenant;
    if (creeDansLaJournee(r, maintenant) && !limiteLevee(effets)) {
        // This refusal carries 0, unlike the other failures, so the text is what reveals it.
        return {
            "AVERTISSEMENT : Impossible de créer un point de restauration, car un point a "
            "déjà été créé au cours des 1440 dernières minutes.\r\n",
            0};
    }
    // One above the highest number, whatever the order: 3 and 7 give 8, an empty list gives 1.
    int numero = 1;
    for (const auto& p : r["points"]) numero = std::max(numero, p.value("numero", 0) + 1);
    r["points"].push_back(
        {{"numero", numero}, {"minute", maintenant}, {"description", "Vellumtide"}});
    return {};
}

ReponseOutil listerPointsSimule(json& etat) {
    const auto& r = restauration(etat);
    // Sorts a copy, highest number first, so the order in the state is kept.
    std::vector<json> points(r["points"].begin(), r["points"].end());
    std::sort(points.begin(), points.end(), [](const json& a, const json& b) {
        return a.value("numero", 0) > b.value("numero", 0);
    });
    std::string sortie;
    for (const auto& p : points) {
        sortie += std::to_string(p.value("numero", 0)) + "|" + date(p.value("minute", 0)) + "|" +
                  p.value("description", std::string()) + "\r\n";
    }
    return {sortie, 0};
}

ReponseOutil restaurerPointSimule(json& etat, const std::string& script) {
    auto& r = restauration(etat);
    static const Motif numero(R"(-RestorePoint\s+(\d+))");
    if (const auto m = numero.premiere(script); !m.empty()) {
        const int n = std::stoi(std::string(m[1]));
        for (const auto& p : r["points"]) {
            if (p.value("numero", 0) == n) {
                r["restaure"] = n;
                return {};
            }
        }
    }
    // Reached both when the script has no number and when no point bears it.
    return {"Restore-Computer : Le point de restauration spécifié est introuvable.\r\n", 1};
}
