#include "interface/traduction.h"

#include <algorithm>
#include <stdexcept>

namespace {
// A phrase is a key longer than this many bytes.
constexpr std::size_t longueurMinPhrase = 5;
// Past this many remembered texts the cache starts over: drawn texts repeat, others rarely.
constexpr std::size_t entreesMaxCache = 5000;

// Built anew rather than replaced in place: GCC 12 at -O3 reports false overlaps inside
// std::string::replace.
std::string remplacerTout(std::string_view texte, std::string_view cherche,
                          std::string_view remplace) {
    std::string resultat;
    std::size_t debut = 0;
    for (auto position = texte.find(cherche); position != std::string_view::npos;
         position = texte.find(cherche, debut)) {
        resultat.append(texte.substr(debut, position - debut)).append(remplace);
        debut = position + cherche.size();
    }
    return resultat.append(texte.substr(debut));
}
}  // namespace

traduction::traduction(std::span<const std::string_view> cles,
                       std::span<const std::string_view> valeurs, std::string langue)
    : francais_(langue == "fr"), langue_(std::move(langue)) {
    if (cles.size() != valeurs.size()) throw std::invalid_argument("traduction");
    for (std::size_t i = 0; i < cles.size(); ++i) {
        table_.emplace(cles[i], valeurs[i]);
        if (cles[i].size() > longueurMinPhrase) phrases_.emplace_back(cles[i], valeurs[i]);
    }
    std::stable_sort(phrases_.begin(), phrases_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

std::string traduction::traduire(const std::string& francais) {
    if (francais_.load(std::memory_order_relaxed) || francais.empty()) return francais;
    std::lock_guard garde(verrou_);
    if (const auto trouve = cache_.find(francais); trouve != cache_.end()) return trouve->second;
    auto anglais = enAnglais(francais);
    if (cache_.size() > entreesMaxCache) cache_.clear();
    cache_.emplace(francais, anglais);
    return anglais;
}

std::string traduction::enAnglais(const std::string& francais) const {
    std::string texte;
    if (const auto cle = table_.find(francais); cle != table_.end()) {
        texte = cle->second;
    } else {
        texte = francais;
        for (const auto& [phrase, valeur] : phrases_) {
            if (texte.find(phrase) != std::string::npos) {
                texte = remplacerTout(texte, phrase, valeur);
            }
        }
    }
    // French guillemets with their inner spaces read as plain double quotes in English.
    return remplacerTout(remplacerTout(texte, "« ", "\""), " »", "\"");
}

void traduction::definirLangue(const std::string& code) {
    std::lock_guard garde(verrou_);
    langue_ = code;
    francais_.store(code == "fr", std::memory_order_relaxed);
    cache_.clear();
}

std::string traduction::langue() const {
    std::lock_guard garde(verrou_);
    return langue_;
}

std::size_t traduction::entreesEnCache() const {
    std::lock_guard garde(verrou_);
    return cache_.size();
}
