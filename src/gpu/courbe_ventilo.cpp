#include "gpu/courbe_ventilo.h"

#include <algorithm>
#include <map>

int niveauCourbe(const courbeVentilo& points, int temperature) {
    if (points.empty()) return 0;
    if (temperature <= points.front().temperature) return points.front().niveau;
    const auto apres = std::find_if(points.begin(), points.end(), [&](const pointCourbe& p) {
        return p.temperature >= temperature;
    });
    if (apres == points.end()) return points.back().niveau;
    const auto& [t0, l0] = *(apres - 1);
    const auto& [t1, l1] = *apres;
    return l0 + (l1 - l0) * (temperature - t0) / (t1 - t0);
}

const courbeVentilo* courbeDuMode(const std::string& mode) {
    static const std::map<std::string, courbeVentilo> courbes{
        {"silencieux", {{40, 30}, {60, 40}, {70, 55}, {80, 75}, {85, 100}}},
        {"equilibre", {{40, 35}, {55, 45}, {65, 60}, {75, 80}, {82, 100}}},
        {"performance", {{35, 45}, {50, 60}, {60, 75}, {70, 90}, {75, 100}}},
    };
    const auto c = courbes.find(mode);
    return c == courbes.end() ? nullptr : &c->second;
}
