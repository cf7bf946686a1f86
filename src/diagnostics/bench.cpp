#include "diagnostics/bench.h"

#include "plateforme/plateforme.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <numeric>
#include <thread>

namespace {
constexpr std::uint64_t pasParBlocBench = 20'000;
constexpr auto dureeLatenceBench = std::chrono::seconds(3);
constexpr auto dureeChauffeBench = std::chrono::milliseconds(300);
constexpr auto dureeCPUBench = std::chrono::milliseconds(1500);
constexpr double diviseurScoreBench = 1'500'000;

std::int64_t maintenantMicroBench() { return plateforme().systeme->horlogeMicro(); }
}  // namespace

latences statistiquesLatence(std::vector<double> echantillons) {
    if (echantillons.empty()) return {};
    const double somme = std::accumulate(echantillons.begin(), echantillons.end(), 0.0);
    std::sort(echantillons.begin(), echantillons.end());
    const auto index = static_cast<std::size_t>(0.99 * static_cast<double>(echantillons.size()));
    return {somme / static_cast<double>(echantillons.size()),
            echantillons[std::min(index, echantillons.size() - 1)]};
}

latences mesurerLatence(std::chrono::microseconds duree) {
    auto& systeme = *plateforme().systeme;
    const std::int64_t fin = systeme.horlogeMicro() + duree.count();
    std::vector<double> echantillons;
    for (std::int64_t debut = systeme.horlogeMicro(); debut < fin; debut = systeme.horlogeMicro()) {
        systeme.dormirUneMilliseconde();
        const std::int64_t apres = systeme.horlogeMicro();
        if (apres > fin) break;
        echantillons.push_back(static_cast<double>(apres - debut) / 1000.0);
    }
    return statistiquesLatence(std::move(echantillons));
}

std::uint64_t travail(std::chrono::microseconds duree) {
    const std::int64_t fin = maintenantMicroBench() + duree.count();
    std::uint64_t x = 88172645463325252ULL;
    std::uint64_t pas = 0;
    do {
        for (std::uint64_t i = 0; i < pasParBlocBench; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
        }
        pas += pasParBlocBench;
    } while (maintenantMicroBench() <= fin);
    return pas + (x == 0 ? 1 : 0);
}

scoresCPU mesurerCPU() {
    travail(dureeChauffeBench);
    const auto mono = static_cast<double>(travail(dureeCPUBench)) / diviseurScoreBench;
    const unsigned coeurs = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> total{0};
    {
        std::vector<std::jthread> ouvriers;
        ouvriers.reserve(coeurs);
        for (unsigned i = 0; i < coeurs; ++i) {
            ouvriers.emplace_back([&total] { total += travail(dureeCPUBench); });
        }
    }
    return {mono, static_cast<double>(total.load()) / diviseurScoreBench};
}

std::string dateBench(const DateLocale& d) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d", d.jour, d.mois, d.annee, d.heure,
                  d.minute);
    return texte;
}

ResultatBench lancerBench() {
    auto& systeme = *plateforme().systeme;
    ResultatBench r;
    r.Date = dateBench(systeme.dateLocale(systeme.heureUnix()));
    const latences l = mesurerLatence(dureeLatenceBench);
    r.LatMoy = l.moyenne;
    r.Lat99 = l.pire;
    const scoresCPU s = mesurerCPU();
    r.Mono = s.mono;
    r.Multi = s.multi;
    return r;
}

double gainBench(double reference, double dernier, bool plusBasMieux) {
    if (reference <= 0 || dernier <= 0) return 0;
    // Times 100 before the division: a gain of exactly half a percent stays exact.
    return (plusBasMieux ? reference - dernier : dernier - reference) * 100 / reference;
}
