#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A match's groups, views into the searched text: [0] is the whole match, a group that took
// no part is empty.
using Groupes = std::vector<std::string_view>;

// A Boost.Regex pattern (Perl syntax), compiled once. Its engine's templates are instantiated
// in motif.cpp alone: every source that includes them pays seconds of compile time.
class Motif {
  public:
    enum Options : unsigned {
        aucune = 0,
        casseIgnoree = 1,
        // "^" matches only at the text's start, not after every line break.
        debutDuTexte = 2,
    };

    explicit Motif(std::string_view expression, unsigned options = aucune);
    ~Motif();
    Motif(Motif&&) noexcept;
    Motif& operator=(Motif&&) noexcept;

    // Each match from left to right, until `f` returns false. False when the matcher gave up
    // on a pathological text (what was reported before stays reported).
    bool pourChaque(std::string_view texte, const std::function<bool(const Groupes&)>& f) const;
    // The first match's groups; empty when nothing matches or the matcher gave up.
    Groupes premiere(std::string_view texte) const;
    // Whether some part matches; nullopt when the matcher gave up.
    std::optional<bool> trouve(std::string_view texte) const;
    bool correspondEntier(std::string_view texte) const;
    // Matches replaced by `format` ("$1" names a group); nullopt when the matcher gave up.
    std::optional<std::string> remplacer(std::string_view texte, std::string_view format,
                                         bool premiereSeulement = false) const;

  private:
    struct Compile;
    std::unique_ptr<Compile> compile;
};
