#pragma once
// French interface texts into English: the table's exact keys first, otherwise the known
// phrases found inside the text, longest first. Workers translate too (toasts, findings), so
// the remembered results live under a lock; the language itself is read without it.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class traduction {
  public:
    // Two parallel lists: French keys and their English values.
    traduction(std::span<const std::string_view> cles, std::span<const std::string_view> valeurs,
               std::string langue);

    // The text unchanged in French, its English otherwise.
    std::string traduire(const std::string& francais);
    // Also forgets the remembered results.
    void definirLangue(const std::string& code);
    std::string langue() const;
    std::size_t entreesEnCache() const;

  private:
    std::string enAnglais(const std::string& francais) const;

    std::unordered_map<std::string, std::string> table_;
    // Keys longer than a few bytes, longest first: short ones would bite into words.
    std::vector<std::pair<std::string, std::string>> phrases_;
    std::atomic<bool> francais_;
    mutable std::mutex verrou_;
    std::string langue_;
    std::unordered_map<std::string, std::string> cache_;
};
