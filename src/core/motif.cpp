#include "core/motif.h"

#include <boost/regex.hpp>

struct Motif::Compile {
    boost::regex expression;
    boost::match_flag_type drapeaux;
};

namespace {
boost::regex::flag_type syntaxe(unsigned options) {
    return (options & Motif::casseIgnoree) ? boost::regex::perl | boost::regex::icase
                                           : boost::regex::perl;
}

Groupes groupes(const boost::cmatch& m) {
    Groupes g;
    g.reserve(m.size());
    for (const auto& sous : m) {
        g.push_back(sous.matched
                        ? std::string_view(sous.first, static_cast<std::size_t>(sous.length()))
                        : std::string_view());
    }
    return g;
}

const char* fin(std::string_view texte) { return texte.data() + texte.size(); }
}  // namespace

Motif::Motif(std::string_view expression, unsigned options)
    : compile(std::make_unique<Compile>(
          Compile{boost::regex(expression.begin(), expression.end(), syntaxe(options)),
                  (options & debutDuTexte) ? boost::match_single_line : boost::match_default})) {}

Motif::~Motif() = default;
Motif::Motif(Motif&&) noexcept = default;
Motif& Motif::operator=(Motif&&) noexcept = default;

bool Motif::pourChaque(std::string_view texte, const std::function<bool(const Groupes&)>& f) const {
    try {
        boost::cregex_iterator it(texte.data(), fin(texte), compile->expression, compile->drapeaux);
        for (; it != boost::cregex_iterator(); ++it) {
            if (!f(groupes(*it))) break;
        }
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

Groupes Motif::premiere(std::string_view texte) const {
    Groupes trouvees;
    pourChaque(texte, [&](const Groupes& g) {
        trouvees = g;
        return false;
    });
    return trouvees;
}

std::optional<bool> Motif::trouve(std::string_view texte) const {
    try {
        return boost::regex_search(texte.data(), fin(texte), compile->expression,
                                   compile->drapeaux);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

bool Motif::correspondEntier(std::string_view texte) const {
    try {
        return boost::regex_match(texte.data(), fin(texte), compile->expression, compile->drapeaux);
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::optional<std::string> Motif::remplacer(std::string_view texte, std::string_view format,
                                            bool premiereSeulement) const {
    auto drapeaux = compile->drapeaux | boost::format_perl;
    if (premiereSeulement) drapeaux |= boost::format_first_only;
    std::string sortie;
    try {
        boost::regex_replace(std::back_inserter(sortie), texte.data(), fin(texte),
                             compile->expression, std::string(format), drapeaux);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return sortie;
}
